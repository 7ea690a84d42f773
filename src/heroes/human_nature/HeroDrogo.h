#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class BaseFx;
class ParticleEffect;

/// The strike from nowhere. Its values are each hit's multiplier, its `interval` the time between hits, and its
/// `duration` how long he stays out of reach, as the text tells it.
class SK_Drogo_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// What fighting beside Rudy adds to his attack.
  std::vector<StatModifier> GetRudyModifiers() const;

  int energyRudyBuff = 700;
  int totalHits = 8;
  float damageBuffs = 0.5f;
  std::vector<float> pierceDamage;
  FIELDS(energyRudyBuff, totalHits, damageBuffs, pierceDamage)
};

/// The sword sweep. Its `duration` is the time of one dash.
class SK_Drogo_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The shield. Its values are the shield's share of his attack.
class SK_Drogo_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetShieldBuffs(int skillLevel) const;

  std::vector<float> buffAtk;
  std::vector<float> buffCritRate;
  FIELDS(buffAtk, buffCritRate)
};

/// Readiness. Its values are the attack that each stack adds, and its `duration` the pause that spends the stacks.
class SK_Drogo_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetReadinessModifiers(int skillLevel, int stacks) const;

  int maxStacks = 5;
  std::vector<float> attackSpeedPerStack;
  FIELDS(maxStacks, attackSpeedPerStack)
};

/// A dragon-crested sellsword who vanishes to cut down the enemy's hardest hitter, sweeps a line back and forth, and
/// grows quicker with every blow. He fights harder beside Rudy.
class HeroDrogo : public BaseHeroMelee {
 public:
  void OnFrame() override;
  void OnBeginBattle() override;
  void ActiveShield(ShieldId id, bool isOn) override;
  bool IsBasicAttackCanNotDodge() const override;

  /// Comes back into sight and reach.
  void Appear();
  /// Spends the stacks of readiness once he has not attacked for a while.
  void CheckTimeReadiness();

  bool isActiveRudyModifiers = false;
  int stackBasicDamage = 0;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_0() override { return !GetEnemyInRange(skRadius_0).empty(); }
  bool CanUseSkill_1() override { return !isSweeping; }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenHasTarget};
  }
  /// A tap with aiming off sweeps the line of the last sweep.
  bool HasClickAim(int index) const override { return index == 1; }
  void LoadPermanentModifiers() override;
  void ReleaseNormalAttack() override;
  void DeactiveHitBoxes() override;

 private:
  void Strike();
  void BeginStrike();
  Routine RoutineStrike();
  void SwordSweep();
  void SweepToPoint(Vec2 point);
  void CalculateNextSweepPoint();
  void ApplyDamageSweep(BaseUnit& enemy);
  void ShieldUp();

  const SK_Drogo_0* skDataStrike = nullptr;
  const SK_Drogo_1* skDataSweep = nullptr;
  const SK_Drogo_2* skDataShield = nullptr;
  const SK_Drogo_3* skDataReady = nullptr;
  int hitStrike = 0;
  Ref<BaseUnit> targetStrike;
  float timesSweep = 0;
  Vec2 targetPos{0, 0};
  Vec2 startPos{0, 0};
  bool isSweeping = false;
  bool isActiveShield = false;
  double lastTimeBasicAttack = 0;

  Ref<ParticleEffect> fxStrike;
  std::string eventHideStrike = "hideStrike";
  std::string animShow = "show";
  Sound sfxStrike;

  Ref<HitBoxDamage> hitBoxSweep;
  Ref<ParticleEffect> fxTrail;
  Prefab fxImpact;
  Sound sfxDash;

  Ref<ParticleEffect> fxShield;
  std::string eventShield = "shield";
  Sound sfxShield;

  FIELDS(fxStrike, eventHideStrike, animShow, sfxStrike, hitBoxSweep, fxTrail, fxImpact, sfxDash, fxShield, eventShield,
         sfxShield)
};

}  // namespace qm
