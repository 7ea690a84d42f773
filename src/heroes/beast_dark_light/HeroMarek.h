#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The holy strike. Its value is the multiplier of the strike.
class SK_Marek_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The blessing, a passive, on every ally who casts an ultimate.
class SK_Marek_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  /// The share of the lost hp that it heals.
  float lostHpHeal = 0.15f;
  float buffDamageReduction = 0.1f;
  FIELDS(lostHpHeal, buffDamageReduction)
};

/// A young priest of the light who calls down a holy strike and blesses every ally who unleashes an ultimate.
class HeroMarek final : public BaseHeroRanged {
 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange}; }
  /// A tap with aiming off strikes where the last strike fell.
  bool HasClickAim(int index) const override { return index == 0; }
  void OnHeroUseSkill(const UnitUseSkillData& data) override;

 private:
  void ActiveDamageHoly();

  const SK_Marek_0* skDataHoly = nullptr;
  const SK_Marek_1* skDataBlessing = nullptr;
  Ref<HitBoxDamage> hitBoxHoly;
  Vec2 holyPoint{0, 0};

  Sound sfxHolyCast, sfxHolyImpact;
  Ref<ParticleEffect> fxHolyGround;
  std::string eventHoly = "holy";
  FIELDS(sfxHolyCast, sfxHolyImpact, fxHolyGround, eventHoly)
};

}  // namespace qm
