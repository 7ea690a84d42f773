#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class FxCharge;
class ParticleEffect;

/// The slam, and the defence it leaves him.
class SK_Raigor_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> buffDef;
  float durationBuff = 5;
  FIELDS(buffDef, durationBuff)
};

/// The charge. Only at its last level does it throw its victims into the air.
class SK_Raigor_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The toss, and the slow that the thrown one lands with.
class SK_Raigor_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffMoveSpeed = 0.9f;
  float durationDebuff = 1.5f;
  FIELDS(debuffMoveSpeed, durationDebuff)
};

/// A ram with smouldering hooves who pounds the ground, charges headlong and throws his enemies at one another.
class HeroRaigorBurnhoof : public BaseHeroMelee {
 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenHasTarget, WhenTargetInAttackRange};
  }
  /// A tap with aiming off charges to the middle of the field and throws where the last throw went.
  bool HasClickAim(int index) const override { return index == 1 || index == 2; }

 private:
  void Slam();
  /// Where an aimed skill goes by the way it was cast; none when an automatic cast finds nobody.
  std::optional<Vec2> PickPoint(int index, float range, Vec2 clickPoint);
  void ApplyDamageCharge();
  void Toss();
  void Land(BaseUnit& victim);

  const SK_Raigor_0* skillDataSlam = nullptr;
  Ref<HitBoxDamage> hitBoxSlam;
  const SK_Raigor_2* skillDataToss = nullptr;
  Ref<HitBoxDamage> hitBoxCharge;
  Ref<HitBoxDamage> hitBoxToss;
  Vec2 tossPoint{0, 0};

  Sound sfxSlam;
  Ref<ParticleEffect> fxSlam;
  std::string eventSlam = "slam";
  Sound sfxCharge;
  Ref<FxCharge> fxCharge;
  Sound sfxTossBegin, sfxTossEnd;
  Ref<ParticleEffect> fxTossGround;
  float timeToss = 0.25f;
  std::string eventToss = "toss";
  FIELDS(sfxSlam, fxSlam, eventSlam, sfxCharge, fxCharge, sfxTossBegin, sfxTossEnd, fxTossGround, timeToss, eventToss)
};

}  // namespace qm
