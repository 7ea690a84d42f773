#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The heal.
class SK_Nemu_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffDef = 0.2f;
  FIELDS(buffDef)
};

/// The blessing. Its `interval` counts basic attacks.
class SK_Nemu_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// A healer who always tends whoever is worst off.
class HeroNemu final : public BaseHeroRanged {
 protected:
  void InitSkills() override;
  bool IsTimeAutoSkill_0() override;
  void ReleaseNormalAttack() override;

 private:
  void Heal();
  void BasicAttackHeal() { HealWeakestAlly(1); }
  /// Heals and buffs as that skill says. Null if no ally lives.
  BaseUnit* HealWeakestAlly(int skillIndex);

  const SK_Nemu_1* skDataBlessing = nullptr;
  int countHit = 0;

  Ref<ParticleEffect> fxLantern;
  Ref<ParticleEffect> fxHeal;
  Sound sfxHeal;
  FIELDS(fxLantern, fxHeal, sfxHeal)
};

}  // namespace qm
