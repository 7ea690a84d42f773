#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The shield that the whole team takes. Its values are the shield's share of Dante's attack.
class SK_Dante_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// Seconds that the shield holds, for each level.
  std::vector<float> durations;
  /// The share of his attack that heals each bearer once a second while the shield holds, for each level.
  std::vector<float> regenByAttack;
  FIELDS(durations, regenByAttack)
};

/// The swings and the smash.
class SK_Dante_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The heal that hurts. Its values are the heal's share of Dante's attack.
class SK_Dante_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> buffDef;
  float durationBuff = 5;
  /// The multiplier of the burst around the healed ally.
  float damageAOE = 1;
  FIELDS(buffDef, durationBuff, damageAOE)
};

/// Magical resistance for every hero of his team, and more for Human heroes.
class SK_Dante_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> extraMagicResistance;
  FIELDS(extraMagicResistance)
};

/// A shield-bearer who wards his whole side, smashes what stands before him and mends the ally worst hurt.
class HeroDante : public BaseHeroMelee {
 public:
  std::vector<StatModifier> GetPassiveTeamBuffs(BaseUnit& ally) override;

 protected:
  void InitSkills() override;
  void UseSkill_1() override;
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenTargetInAttackRange, OwnRule}; }
  /// When the ally with the least hp is in a fight, and low or pressed close.
  bool IsTimeAutoSkill_2() override;
  void DeactiveHitBoxes() override;

 private:
  void BuffShield();
  static Routine RoutineRegenHpByShield(Ref<HeroDante> dante, UnitList allies, float duration, float percentAttack);
  void Swing();
  void Smash();
  void HealDamage();
  void ApplyDamageAround();
  /// The living unit of his side with the least hp; of equals, the first in the team.
  BaseUnit* LowestHpAlly() const;

  const SK_Dante_0* skillDataShield = nullptr;
  const SK_Dante_1* skillDataSmash = nullptr;
  const SK_Dante_2* skillDataHealDamage = nullptr;
  const SK_Dante_3* skillDataBuffMDef = nullptr;

  Sound sfxShield;
  Prefab fxShieldActive;
  std::string eventShield = "shield";

  Ref<ParticleEffect> fxSmash;
  Sound sfxSwing, sfxSmash;
  Ref<HitBoxDamage> hitBoxSmash;
  std::string eventSwing = "swing";
  std::string eventSmash = "smash";

  Sound sfxHealDamage;
  Ref<ParticleEffect> fxHealDamage;
  Ref<HitBoxDamage> hitBoxHealDamage;
  std::string eventHealDamage = "healDamage";

  FIELDS(sfxShield, fxShieldActive, eventShield, fxSmash, sfxSwing, sfxSmash, hitBoxSmash, eventSwing, eventSmash,
         sfxHealDamage, fxHealDamage, hitBoxHealDamage, eventHealDamage)
};

}  // namespace qm
