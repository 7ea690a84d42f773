#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The crippling blow.
class SK_Kris_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffAttackSpeed = 0.15f;
  FIELDS(debuffAttackSpeed)
};

/// The poison of his basic attacks.
class SK_Kris_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;

  float ratePoison = 0.2f;
  int maxStacks = 2;
  FIELDS(ratePoison, maxStacks)
};

/// A scout whose thorn poisons and whose best blow slows the victim's hand.
class HeroKris final : public BaseHeroMelee {
 public:
  AttackData GetBasicAttackData(float damageMultiply = 1) override;

 protected:
  void InitSkills() override;
  bool CanUseSkill_0() override { return IsTargetInAttackRange(); }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange}; }

 private:
  void ApplyDamageBlow();

  const SK_Kris_1* skDataPoison = nullptr;

  std::string eventBlow = "blow";
  Ref<ParticleEffect> fxBlow;
  Sound sfxBlow;
  FIELDS(eventBlow, fxBlow, sfxBlow)
};

}  // namespace qm
