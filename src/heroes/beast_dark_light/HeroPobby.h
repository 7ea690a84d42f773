#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroPobby;
class ParticleEffect;

/// The dance. Its values are the heal of each second, as a multiple of her attack.
class SK_Pobby_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int targets = 2;
  FIELDS(targets)
};

/// The heal, and at some levels a defence buff with it.
class SK_Pobby_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> buffDef;
  FIELDS(buffDef)
};

/// The disarm. Its values are how much less damage the disarmed deal, at the levels that have one.
class SK_Pobby_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float debuffDuration = 5;
  FIELDS(debuffDuration)
};

/// A dancer of the burrows whose rattle mends her friends and shakes the weapons out of her enemies' hands.
class HeroPobby : public BaseHeroRanged {
 protected:
  void InitSkills() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, OwnRule, WhenTargetInAttackRange}; }
  bool IsTimeAutoSkill_0() override { return IsAnyAllyHurt(); }
  bool IsTimeAutoSkill_1() override { return IsAnyAllyHurt(); }

 private:
  bool IsAnyAllyHurt() const;
  /// The living heroes of her side, the lowest share of hp first.
  UnitList WeakestAllies() const;
  void Dance();
  static Routine RoutineHealOverTime(Ref<HeroPobby> owner, UnitList allies, float hpHeal);
  void HealDef();
  /// The point of an automatic disarm, and in a battle of two teams its only victim. None without an enemy.
  std::optional<Vec2> PickDisarmPoint();
  void CastDisarm();

  const SK_Pobby_0* skillDataDance = nullptr;
  const SK_Pobby_1* skillDataHealDef = nullptr;
  Ref<HitBoxDamage> hitBoxDisarm;
  /// The enemy that an automatic disarm between two teams chose; -1 for none.
  int disarmTargetDualMode = -1;
  const SK_Pobby_2* skillDataDisarm = nullptr;

  Sound sfxHeal;
  Ref<ParticleEffect> fxDance;
  std::string eventHealOverTime = "dance";
  Ref<ParticleEffect> fxHealDef;
  std::string eventHealDef = "heal";
  Ref<ParticleEffect> fxDisarm;
  Sound sfxDisarm;
  std::string eventDisarm = "disarm";
  FIELDS(sfxHeal, fxDance, eventHealOverTime, fxHealDef, eventHealDef, fxDisarm, sfxDisarm, eventDisarm)
};

}  // namespace qm
