/*
 * Declares a melee hero with a slam, a charge and a stacking defence, along with the tunable data
 * of each skill. The data classes turn a skill level into debuffs, crowd control, buffs and
 * description text, and the hero applies them in battle. The fields listed in FIELDS are the
 * configured ones; slamHits, stackFortify and the skill data pointer are state of the running
 * battle.
 */
#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class FxCharge;
class ParticleEffect;

/// The slam.
class SK_Bull_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffAttackSpeed = 0.35f;
  // Chance that the slow takes hold, handed over with the debuff at the top level.
  float rateDebuff = 0.3f;
  float durationDebuff = 3;
  FIELDS(debuffAttackSpeed, rateDebuff, durationDebuff)
};

/// The charge.
class SK_Bull_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffAttackSpeed = 0.15f;
  float durationBuff = 5;
  FIELDS(buffAttackSpeed, durationBuff)
};

/// The stacks of defence, and the healing that spends them.
class SK_Bull_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int maxStack = 20;
  float increaseDefPerStack = 0.01f;
  // Share of maximum health restored by one stack, indexed by skill level through AtLevel.
  std::vector<float> hpMaxRestorePerStack;
  FIELDS(maxStack, increaseDefPerStack, hpMaxRestorePerStack)
};

/// A tank who bowls his enemies over, pounds the ground, and grows tougher with every hit that he takes.
class HeroBull : public BaseHeroMelee {
 public:
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  // The slam uses the stock range rule; the charge and the healing are decided by the two
  // overrides below.
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, OwnRule, OwnRule}; }
  bool IsTimeAutoSkill_1() override { return IsTimeToDash(skRange_1); }
  bool IsTimeAutoSkill_2() override;
  void LoadPermanentModifiers() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  void ApplyDamageSlam();
  void ApplyDamageCharge(BaseUnit& enemy);
  void EndCharge();
  void RegenFortify();
  void SetFortify(int stacks);
  void UpdateFortifyBar();

  // Set in InitSkills, and read by the stack code afterwards.
  const SK_Bull_2* skillDataFortify = nullptr;
  Ref<HitBoxDamage> hitBoxSlam;
  // Strikes landed in the current slam, set back to 0 at each cast.
  int slamHits = 0;
  // Runs from 0 to maxStack; change it through SetFortify, which also reloads the stats and the
  // bar.
  int stackFortify = 0;

  std::string eventSlam = "slam";
  Ref<ParticleEffect> fxSlam;
  Sound sfxSlam;

  Ref<FxCharge> fxCharge;
  Ref<HitBoxDamage> hitboxCharge;
  Sound sfxCharge;

  std::string eventRegen = "regen";
  /// Full at scale 1. Its parent is the frame.
  Ref<Node> fortifyBar;
  Ref<ParticleEffect> fxRegen;
  Sound sfxRegen;

  FIELDS(eventSlam, fxSlam, sfxSlam, fxCharge, hitboxCharge, sfxCharge, eventRegen, fortifyBar, fxRegen, sfxRegen)
};

}  // namespace qm
