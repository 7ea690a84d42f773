#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParabolProjectile;
class ParticleEffect;

/// The fire breath, which burns and hits harder while he is drunk and at its top level makes him unstoppable.
class SK_Shaohao_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float extraDamage = 0.5f;
  float damageBurn = 0.4f;
  float durationImmuneControls = 3.5f;
  FIELDS(extraDamage, damageBurn, durationImmuneControls)
};

/// The drink. Its value is the heal when he starts, as a share of his maximum hp.
class SK_Shaohao_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetDrunkModifiers(int skillLevel) const;

  std::vector<float> reduceDamageTaken, basicAttackMissRates, basicAttackDamage;
  FIELDS(reduceDamageTaken, basicAttackMissRates, basicAttackDamage)
};

/// The barrel, which stuns only if he is drunk when it bursts.
class SK_Shaohao_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  float rateStun = 0.4f;
  FIELDS(rateStun)
};

/// The ease that each breath, barrel and drink brings. Its value is the heal, as a share of the hp that he lacks.
class SK_Shaohao_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffAttackSpeed = 0.1f;
  float buffAttack = 0.05f;
  int maxStacks = 4;
  FIELDS(buffAttackSpeed, buffAttack, maxStacks)
};

/// A gecko brewer-monk who drinks to fight wilder, breathes fire and throws his barrels about.
class HeroShaohao final : public BaseHeroMelee {
 public:
  AttackData GetBasicAttackData(float damageMultiply = 1) override;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  std::vector<int> GetPrioritySkills() const override { return {1, 0}; }
  void UseSkill_0() override;
  void UseSkill_2() override;
  bool CanUseSkill_1() override { return !isDrunk; }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, WhenHasTarget, WhenTargetInSkillRange}; }
  /// A tap with aiming off breathes the way of the last breath, and throws at the origin of the field.
  bool HasClickAim(int index) const override { return index == 0 || index == 2; }

 private:
  void FireBreath();
  void ActiveDrunk(bool isOn);
  Routine RoutineDrunk();
  void Barrel();
  void LandBarrel();
  float Relax();

  const SK_Shaohao_0* skillDataBreathFire = nullptr;
  const SK_Shaohao_1* skillDataDrunk = nullptr;
  const SK_Shaohao_2* skillDataBarrel = nullptr;
  const SK_Shaohao_3* skillDataRelax = nullptr;
  HitBoxDamage* hitBoxBreathFire = nullptr;
  HitBoxDamage* hitBoxBarrel = nullptr;
  RoutineHandle routineDrunk;
  bool isDrunk = false;

  Sound sfxBreath;
  Ref<ParticleEffect> fxFireBreath;
  Prefab impactFire;
  std::string eventFire = "fire";
  Ref<ParticleEffect> fxDrunk;
  std::string eventDrunk = "drink";
  Sound sfxDrunk;
  Ref<ParabolProjectile> objBarrel;
  Ref<ParticleEffect> fxBarrel;
  Sound sfxBarrel, sfxBarrelExplode;
  std::string eventBarrel = "barrel";
  FIELDS(sfxBreath, fxFireBreath, impactFire, eventFire, fxDrunk, eventDrunk, sfxDrunk, objBarrel, fxBarrel, sfxBarrel,
         sfxBarrelExplode, eventBarrel)
};

}  // namespace qm
