/*
 * Declares the numbers of Lucius's three skills and the hero who uses them. The skill data hold
 * tunable values and build buffs and descriptions from a level, while the hero holds the state of
 * a running cast. Overrides that hide his effects or switch off hit boxes also end the spin, so no
 * interruption leaves its buffs or immunity behind.
 */
#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The blade fury.
class SK_Lucius_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetBuffWhenActive(int skillLevel) const;

  // Granted from skill level 2 on, and only while he spins.
  float buffMoveSpeed = 0.2f;
  // Granted from skill level 3 on, together with the speed.
  float buffDamageReduction = 0.15f;
  FIELDS(buffMoveSpeed, buffDamageReduction)
};

/// The multislash.
class SK_Lucius_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// The clip has as many slash events.
  int totalHits = 10;
  FIELDS(totalHits)
};

/// The fatal strike.
class SK_Lucius_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  // Share of the strike's damage that returns as health, from skill level 2 on.
  float hpLeechByDamage = 0.3f;
  /// Caps the heal, as a multiple of his attack.
  float maxLeechByAttack = 3;
  FIELDS(hpLeechByDamage, maxLeechByAttack)
};

/// A duellist whom nothing stops while he spins.
class HeroLucius : public BaseHeroMelee {
 public:
  // Immunity follows the flag directly, so it begins and ends with the spin and needs no buff of
  // its own.
  bool isImmuneCC() const override { return isSpinning || BaseHeroMelee::isImmuneCC(); }
  void HideAllFxAndItems() override { ActiveSpin(false); }

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  // Blocks a second cast while the first still turns; ActiveSpin would ignore it anyway, but the
  // animation would start over.
  bool CanUseSkill_0() override { return !isSpinning; }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  bool HasClickAim(int index) const override { return index == 2; }
  void LoadPermanentModifiers() override;
  void UpdateBattleState() override;
  void Moving() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override { ActiveSpin(false); }

 private:
  void ActiveSpin(bool isOn);
  Routine RoutineSpin();
  void UpdateSpinning();
  /// Zero for a step in which he only makes up his mind.
  Vec2 NextAutoSpinStep();
  void ApplyDamageMultislash();
  std::optional<Vec2> PickStrikePoint() const;
  void FatalStrike();

  const SK_Lucius_0* skillDataBladeFury = nullptr;
  const SK_Lucius_1* skillDataMultislash = nullptr;
  const SK_Lucius_2* skillDataFatalStrike = nullptr;
  Ref<HitBoxDamage> hitboxMultislash, hitboxFatalStrike;
  RoutineHandle routineSpin;
  // Change it through ActiveSpin only, which keeps stats, routine, effect and sound in step with
  // it.
  bool isSpinning = false;
  // Where the unsteered spin is heading. It outlives a spin, so NextAutoSpinStep drops it when it
  // lies too far off.
  Vec2 pointAutoSpinMove{0, 0};
  // Slashes dealt in the current multislash; UseSkill_1 sets it back to zero.
  int multiHits = 0;

  Ref<Collider> hitBoxBladeFury;
  Ref<ParticleEffect> fxBladeFury;
  Sound sfxBladeFury, sfxBladeFuryEnd;

  std::string eventMultislash = "multislash", eventDamageSlash = "slash";
  Ref<ParticleEffect> fxMultislash;
  Prefab impactMultislash;
  Sound sfxMultislash;

  std::string eventFatalStrike = "fatalStrike";
  Ref<ParticleEffect> fxFatalStrike;
  Sound sfxStrike;

  FIELDS(hitBoxBladeFury, fxBladeFury, sfxBladeFury, sfxBladeFuryEnd, eventMultislash, eventDamageSlash, fxMultislash,
         impactMultislash, sfxMultislash, eventFatalStrike, fxFatalStrike, sfxStrike)
};

}  // namespace qm
