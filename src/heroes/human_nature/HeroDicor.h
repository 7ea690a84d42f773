#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The roots. Its value is the first strike's, and each strike after gains `rootDamageGain` of the level.
class SK_Dicor_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int totalRoots = 5;
  std::vector<float> rootDamageGain;
  FIELDS(totalRoots, rootDamageGain)
};

/// The seed, which heals the allies where it lands by a share of what they lack.
class SK_Dicor_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> healAllies;
  FIELDS(healAllies)
};

/// The poison shield. Its value is the shield as a multiple of his attack, and `damageSplash` that of each pulse.
class SK_Dicor_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> damageSplash;
  FIELDS(damageSplash)
};

/// A bog shaman who calls roots up under his enemies one after another, throws a healing seed and hides behind a
/// shield that poisons all who come close.
class HeroDicor final : public BaseHeroMelee {
 public:
  void ActiveShield(ShieldId id, bool isOn) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_2() override { return !routineShield.IsRunning(); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetAvailable};
  }
  /// A tap with aiming off throws the seed at the origin of the field.
  bool HasClickAim(int index) const override { return index == 1; }

 private:
  Routine RoutineRoot();
  void StrikeRoot(float multiply);
  void SplashRoot(const BaseUnit& victim, float damage);
  void Seed();
  void HealInSeed();
  Routine RoutineShield();
  AttackData MagicHit(float multiply) { return SkillHit(multiply, DamageType::Magical); }

  const SK_Dicor_0* skillDataRoot = nullptr;
  const SK_Dicor_1* skillDataSeed = nullptr;
  const SK_Dicor_2* skillDataShield = nullptr;
  HitBoxDamage* hitBoxRoot = nullptr;
  HitBoxDamage* hitBoxSeed = nullptr;
  RoutineHandle routineShield;

  Sound sfxRoot;
  Ref<ParticleEffect> fxRoot;
  std::string eventRoot = "root";
  Sound sfxSeed;
  std::string eventSeed = "seed";
  Ref<ParticleEffect> fxSeedDust, fxLeaf;
  Sound sfxShield;
  std::string eventShield = "shield";
  Ref<ParticleEffect> fxShield;
  FIELDS(sfxRoot, fxRoot, eventRoot, sfxSeed, eventSeed, fxSeedDust, fxLeaf, sfxShield, eventShield, fxShield)
};

}  // namespace qm
