#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The smash, after which he is shielded by a share of his maximum hp.
class SK_Tiny_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float shieldValueByMaxHp = 0.08f;
  FIELDS(shieldValueByMaxHp)
};

/// The big hit, which his next basic attack becomes.
class SK_Tiny_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The taunt. Its value is the defence that he gains.
class SK_Tiny_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float durationBuff = 10;
  FIELDS(durationBuff)
};

/// A boulder of a boy who smashes the ground, swings his next blow through a crowd and draws every enemy onto himself.
class HeroTiny final : public BaseHeroMelee {
 public:
  void ActiveShield(ShieldId id, bool isOn) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off smashes the origin of the field.
  bool HasClickAim(int index) const override { return index == 0; }
  void BeginAttack() override;

 private:
  void Smash();
  void BeginBigHit();
  void BigHit();
  void Taunt();

  const SK_Tiny_0* skillDataSmash = nullptr;
  const SK_Tiny_1* skillDataBigHit = nullptr;
  const SK_Tiny_2* skillDataTaunt = nullptr;
  HitBoxDamage* hitBoxSmash = nullptr;
  HitBoxDamage* hitBoxTaunt = nullptr;
  Vec2 smashPoint{0, 0};
  bool isBigHit = false;

  Ref<ParticleEffect> fxSmash, fxShield;
  Sound sfxJump, sfxSmash;
  std::string eventSmash = "smash";
  Sound sfxBigHit;
  Ref<ParticleEffect> fxBigHit;
  std::string animBigHit = "bigHit";
  std::string eventBigHit = "bigHit";
  Sound sfxTaunt;
  Ref<ParticleEffect> fxTaunt;
  std::string eventTaunt = "taunt";
  FIELDS(fxSmash, fxShield, sfxJump, sfxSmash, eventSmash, sfxBigHit, fxBigHit, animBigHit, eventBigHit, sfxTaunt,
         fxTaunt, eventTaunt)
};

}  // namespace qm
