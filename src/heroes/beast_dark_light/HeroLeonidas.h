#pragma once

#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Tween.h"

namespace qm {

class ParticleEffect;

/// The strike.
class SK_Leonidas_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffAttackSpeed = 0.15f;
  FIELDS(buffAttackSpeed)
};

/// The axe swing.
class SK_Leonidas_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> hpLeechByDamage;
  float maxLeechByHp = 0.4f;
  std::vector<float> cooldownReducePerAttack;
  /// Only offered to the description: the bonus holds at any hp.
  float hpTriggerRage = 0.6f;
  /// Added to the multiplier at the top level.
  float rageDamageBonus = 0.5f;
  FIELDS(hpLeechByDamage, maxLeechByHp, cooldownReducePerAttack, hpTriggerRage, rageDamageBonus)
};

/// The roar.
class SK_Leonidas_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> debuffPhysicRes;
  FIELDS(debuffPhysicRes)
};

/// The thick hide. Its value is the share of the hero's maximum hp below which a hit is reduced.
class SK_Leonidas_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float damageReduction = 0.5f;
  FIELDS(damageReduction)
};

/// A warrior who herds his enemies together to smash them, feeds on his axe swings and shrugs off small hits.
class HeroLeonidas : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isDoingStrike || BaseHeroMelee::isImmuneCC(); }

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetAvailable, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  void ReleaseNormalAttack() override;
  float CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType type, bool isCrit) override;
  void OnSkillEnd() override;

 private:
  Routine PullAndStrike();
  void KnockUpEnemyOnDash();
  void ApplyDamageStrike();
  void Swing();
  void Roar();
  Routine EndRoar();

  const SK_Leonidas_1* skillDataSwingAxe = nullptr;
  const SK_Leonidas_3* skillDataUndying = nullptr;
  Ref<HitBoxDamage> hitBoxStrike, hitBoxSwing, hitBoxRoar;
  bool isDoingStrike = false;
  /// What is left to do of the current cast. Both end with it.
  Tween strikeMove;
  RoutineHandle routineCast;

  std::string animStrike = "strike";
  std::string eventJump = "jump";
  std::string eventStrike = "strike";
  Ref<ParticleEffect> fxPull, fxStrikeGround;
  Sound sfxDash, sfxSmashGround;

  std::string eventSwing = "swing";
  Ref<ParticleEffect> fxSwing;
  Sound sfxSwing;

  std::string eventRoar = "roar";
  Ref<ParticleEffect> fxRoar;
  Prefab impactRoar;
  Sound sfxRoar;

  FIELDS(animStrike, eventJump, eventStrike, fxPull, fxStrikeGround, sfxDash, sfxSmashGround, eventSwing, fxSwing,
         sfxSwing, eventRoar, fxRoar, impactRoar, sfxRoar)
};

}  // namespace qm
