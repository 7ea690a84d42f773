#pragma once

#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Ease.h"

namespace qm {

class ParticleEffect;

/// The slam, which disarms.
class SK_Genos_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The charged punch. Its `radius` is how far ahead of him the punch aims.
class SK_Genos_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetBuffWhenCharging() const;

  float damageReductionWhenCharging = 0.3f;
  FIELDS(damageReductionWhenCharging)
};

/// The leap, which stuns and slows where he lands.
class SK_Genos_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  /// What else the skill does, told above the text of its first level.
  std::string subDescription;
  float durationDebuff = 4;
  std::vector<float> debuffMoveSpeed;
  FIELDS(subDescription, durationDebuff, debuffMoveSpeed)
};

/// The big hit that every few skills arm. Its values are the hit's multiplier.
class SK_Genos_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int intervalSkills = 2;
  float ignoreDef = 0.3f;
  FIELDS(intervalSkills, ignoreDef)
};

/// A brawler who slams the ground, charges a punch that nothing stops, leaps into the enemy's midst, and follows up
/// every second skill with a blow that goes through armour.
class HeroGenos : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isChargingPunch || BaseHeroMelee::isImmuneCC(); }
  void HideAllFxAndItems() override;
  void OnBeginBattle() override;

  bool isBigHit = false;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetAvailable};
  }
  /// A tap with aiming off leaps to the origin.
  bool HasClickAim(int index) const override { return index == 2; }
  void InterruptAction() override;
  void OnSkillEnd() override;
  void LoadPermanentModifiers() override;
  void ReleaseNormalAttack() override;
  void OnHeroUseSkill(const UnitUseSkillData& data) override;
  void DeactiveHitBoxes() override;

 private:
  void Slam();
  void Punch();
  void SetChargingPunch(bool isOn);
  std::optional<Vec2> PickLeapPoint() const;
  void LeapGround();
  void Blink(Ref<BaseUnit> opponent, Vec2 point);

  const SK_Genos_0* skillDataSlam = nullptr;
  const SK_Genos_1* skillDataPunch = nullptr;
  const SK_Genos_2* skillDataLeap = nullptr;
  const SK_Genos_3* skillDataBigHit = nullptr;
  HitBoxDamage* hitBoxSlam = nullptr;
  HitBoxDamage* hitBoxLeap = nullptr;
  bool isChargingPunch = false;

  Ref<ParticleEffect> fxSlam;
  std::string eventSlam = "slam";
  Sound sfxSlam;

  Ref<HitBoxDamage> hitBoxPunch;
  Ref<ParticleEffect> fxCharge, fxPunch;
  std::string eventPunch = "punch";
  Sound sfxCharge, sfxPunch;

  Ease curveLeap = Ease::OutExpo;
  Ref<ParticleEffect> fxLeapBegin, fxLeapGround;
  std::string eventLeapGround = "leapGround";
  Sound sfxLeapBegin, sfxLeapGround;

  FIELDS(fxSlam, eventSlam, sfxSlam, hitBoxPunch, fxCharge, fxPunch, eventPunch, sfxCharge, sfxPunch, curveLeap,
         fxLeapBegin, fxLeapGround, eventLeapGround, sfxLeapBegin, sfxLeapGround)
};

}  // namespace qm
