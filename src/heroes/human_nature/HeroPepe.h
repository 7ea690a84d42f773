#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The shock wave. Below `hpPercentTrigger` of his hp it hits with `scaleDamage` of the level in place of its value.
class SK_Pepe_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float hpPercentTrigger = 0.5f;
  std::vector<float> scaleDamage;
  std::vector<float> defBuff;
  FIELDS(hpPercentTrigger, scaleDamage, defBuff)
};

/// The spin. Its value is that of each turn.
class SK_Pepe_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The last stand, once a battle. Its value is the shield as a share of his maximum hp.
class SK_Pepe_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float hpPercenActive = 0.3f;
  float durationShield = 8;
  std::vector<float> hpHealPerSecond;
  FIELDS(hpPercenActive, durationShield, hpHealPerSecond)
};

/// A hedgehog brawler who sends a shock wave ahead, hits hardest when hurt, spins into a ball of quills and, once a
/// battle, pulls himself back from the brink.
class HeroPepe final : public BaseHeroMelee {
 public:
  void OnBeginBattle() override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  void ActiveShield(ShieldId id, bool isOn) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange, WhenTargetInAttackRange}; }
  /// A tap with aiming off sends the wave where the last one went.
  bool HasClickAim(int index) const override { return index == 0; }

 private:
  void ApplyDamageShockWave();
  void EndShockWave();
  float ShockWaveMultiply() const;
  void ActiveSpin(bool isOn);
  Routine RoutineSpin();
  void CheckLastStand();
  Routine RoutineHeal();
  void ShieldUp();

  const SK_Pepe_0* skDataShockWave = nullptr;
  const SK_Pepe_1* skDataSpinWheel = nullptr;
  const SK_Pepe_2* skDataPassive = nullptr;
  RoutineHandle routineSpin;
  bool isRuleSky = true;

  Ref<HitBoxDamage> hitBoxShockWave;
  std::string eventShockWave = "shockWave";
  Ref<ParticleEffect> fxShockWave;
  Sound sfxShockWave_1, sfxShockkWave_2;
  Ref<HitBoxDamage> hitBoxSpin;
  Prefab fxImpactSpin;
  Sound sfxSpin;
  Ref<ParticleEffect> fxHeal, fxShield;
  FIELDS(hitBoxShockWave, eventShockWave, fxShockWave, sfxShockWave_1, sfxShockkWave_2, hitBoxSpin, fxImpactSpin,
         sfxSpin, fxHeal, fxShield)
};

}  // namespace qm
