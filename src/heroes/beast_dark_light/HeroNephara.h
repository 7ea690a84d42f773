#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The rage. Its value is the multiplier of the explosion.
class SK_Nephara_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetModifiers(int skillLevel) const;

  float atkSpeedBoost = 0.25f;
  float lifeSteel = 0.4f;
  float energyGainBoost = 0.5f;
  FIELDS(atkSpeedBoost, lifeSteel, energyGainBoost)
};

/// The hunt. Its value is the extra multiplier of her damage against the hunted.
class SK_Nephara_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// What each hunted enemy that died gives her, between two teams.
  std::vector<StatModifier> GetHuntingModifiers(int skillLevel, int huntedUnits) const;

  std::vector<float> damageReduction;
  std::vector<float> gainCritRate;
  std::vector<float> gainDefPierce;
  float timeResetCooldown = 10;
  FIELDS(damageReduction, gainCritRate, gainDefPierce, timeResetCooldown)
};

/// The hellfire. Its value is the multiplier of each burn.
class SK_Nephara_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  /// The size of the burning area at each level.
  std::vector<float> fxRadius;
  float rateDebuff = 0.3f;
  float reduceDef = 0.15f;
  float durationDebuff = 2;
  int maxStacks = 5;
  FIELDS(fxRadius, rateDebuff, reduceDef, durationDebuff, maxStacks)
};

/// The evasion, a passive. Its value is the critical rate of each buff.
class SK_Nephara_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> dodgeRate;
  float maxDamageBonus = 1;
  FIELDS(dodgeRate, maxDamageBonus)
};

/// A huntress of the dark who marks one enemy and does not let it go, rages with her scythe and sets the ground alight.
class HeroNephara : public BaseHeroMelee {
 public:
  void OnCreate() override;
  void OnBeginBattle() override;
  bool isImmuneCC() const override { return isAnimateRage || BaseHeroMelee::isImmuneCC(); }
  void Die() override;
  void OnKillEnemy(int enemyBattleId) override;

  bool isRage() const;
  bool isHunting() const { return static_cast<bool>(huntingTarget); }
  Ref<BaseUnit> huntingTarget;
  int huntedUnits = 0;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_0() override { return !isRage(); }
  bool CanUseSkill_1() override { return !huntingTarget || huntingTarget->isDead(); }
  bool CanUseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenHasTarget, WhenTargetInAttackRange};
  }
  std::vector<int> GetPrioritySkills() const override { return {1, 0}; }
  void UpdateBattleState() override;
  void UpdateIdle() override;
  void UpdateMove() override;
  void UpdateAttack() override;
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void ReleaseNormalAttack() override;
  float CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType type, bool isCrit) override;
  void OnSkillEnd() override;

 private:
  void RageExplode();
  Routine RoutineRage();
  void ActiveRage(bool isOn);
  void CheckHuntingTarget();
  void DashToTarget();
  void ResetHunt();
  void OnUnitDie(int battleId);
  float GetDamageBonus(const BaseUnit& opp) const;
  void ActiveHellfire(bool isOn);
  Routine RoutineHellfire();
  void ApplyDamageHellfire();
  Routine RoutineEvasion();
  /// Takes the target off the joystick's hero, who walks where the player steers.
  bool GiveWayToJoystick();

  const SK_Nephara_0* skDataRage = nullptr;
  const SK_Nephara_1* skDataHunt = nullptr;
  const SK_Nephara_2* skDataHellfire = nullptr;
  const SK_Nephara_3* skDataEvasion = nullptr;
  Ref<HitBoxDamage> hitBoxRageExplode;
  bool isAnimateRage = false;
  RoutineHandle routineRage;
  bool isDashing = false;
  double timeBeginHunt = 0;
  RoutineHandle routineHellfire;

  Ref<ParticleEffect> fxDie;

  Ref<Node> fxRageCharge;
  Ref<ParticleEffect> fxRageExplode;
  Sound sfxRageCharge, sfxRageExplode;
  std::string eventRage = "rage";

  Sound sfxDash;
  Ref<HitBoxDamage> hitBoxSplash;
  Ref<ParticleEffect> fxHunt, fxScythe, fxSplash;
  std::string animDash = "dash";

  Sound sfxHellfire;
  Ref<HitBoxDamage> hitBoxHellfire;
  Ref<ParticleEffect> fxHellfire;
  std::string eventHellfire = "hellfire";

  Ref<ParticleEffect> fxEvasion;

  FIELDS(fxDie, fxRageCharge, fxRageExplode, sfxRageCharge, sfxRageExplode, eventRage, sfxDash, hitBoxSplash, fxHunt,
         fxScythe, fxSplash, animDash, sfxHellfire, hitBoxHellfire, fxHellfire, eventHellfire, fxEvasion)
};

}  // namespace qm
