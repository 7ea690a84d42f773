/*
 * Three data classes hold the numbers of the skills and put them into descriptions, and the hero
 * class plays the skills out. InitSkills fills the two data pointers, so it must run before the
 * methods that read them. The private methods are steps of the skills, reached from animation
 * events, hit box callbacks, a tween and a coroutine.
 */
#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The slam.
class SK_Monk_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  // Positive shares, one for each level; GetDebuffs negates them, and a zero means no slow at that
  // level.
  std::vector<float> debuffMoveSpeed;
  float durationDebuff = 0;
  FIELDS(debuffMoveSpeed, durationDebuff)
};

/// The roll.
class SK_Monk_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float skillDamagePerStack = 0.05f;
  int maxStacks = 6;
  FIELDS(skillDamagePerStack, maxStacks)
};

/// The flurry.
class SK_Monk_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// At this share of his hp or less, the flurry gains `extraDamage`.
  float hpTrigger = 0.4f;
  // Added to the flurry's multiplier as a whole, before it is split into hits.
  float extraDamage = 0.5f;
  FIELDS(hpTrigger, extraDamage)
};

/// A brawler who rolls through his enemies, and puts what he gathers on the way into a slam or a flurry.
class HeroMonk : public BaseHeroMelee {
 public:
  // Serves both as slack in the roll's range checks and as the distance he rolls past his target.
  static constexpr float ROLL_RANGE_OFFSET = 0.5f;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  // Listed in the order of the skill indexes; the roll alone goes by its own rule,
  // IsTimeAutoSkill_1.
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, OwnRule, WhenTargetInAttackRange}; }
  bool IsTimeAutoSkill_1() override;
  bool HasClickAim(int index) const override { return index == 1; }
  void InterruptAction() override;
  void OnSkillEnd() override;

 private:
  float ValueWithStacks(int skillIndex) const;
  void Slam();
  UnitList GetEnemyInRollRange() const;
  std::optional<Vec2> PickRollPoint();
  void EndRoll();
  void ApplyDamageRoll(BaseUnit& enemy);
  void ActivePunch(bool isOn);
  Routine RoutineApplyDamagePunch();
  void ApplyDamagePunch(float totalDamageMultiply);

  const SK_Monk_1* skillDataRoll = nullptr;
  const SK_Monk_2* skillDataPunch = nullptr;
  Ref<HitBoxDamage> hitBoxSlam, hitBoxPunch;
  RoutineHandle routinePunch;
  int skillDamageStacks = 0;
  // Set by each flurry before its first hit, because ApplyDamagePunch divides by it.
  int totalHits = 0;

  std::string eventSlam = "slam";
  Ref<ParticleEffect> fxGroundSlam;
  Sound sfxSlamCast, sfxSlamImpact;

  std::string animPreRoll = "preRoll", animRollLoop = "skill_1", animEndRoll = "endRoll";
  Ref<HitBoxDamage> hitboxRoll;
  Prefab fxImpactRoll;
  Sound sfxRoll;

  std::string eventPunch = "punch";
  Ref<ParticleEffect> fxPunch;
  Sound sfxPunch;

  FIELDS(eventSlam, fxGroundSlam, sfxSlamCast, sfxSlamImpact, animPreRoll, animRollLoop, animEndRoll, hitboxRoll,
         fxImpactRoll, sfxRoll, eventPunch, fxPunch, sfxPunch)
};

}  // namespace qm
