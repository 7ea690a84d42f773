#pragma once

#include "data/skills/EffectData.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

enum class AttackType { BasicAttack, Skill, Splash, Relic, SharedDamage, Reflect };

/// Basic attacks and skill hits, which links and shares pass on; what they pass on is of another type.
inline bool IsBlowOrSkill(AttackType type) { return type == AttackType::BasicAttack || type == AttackType::Skill; }
enum class CritType { Critable, NonCrit, AlwaysCrit };
/// Where on the victim an impact is shown.
enum class UnitBodyPoint { None, Pivot, CenterBody };

/// The recipe of one hit, from which each victim works out its own damage.
struct AttackData {
  Ref<BaseUnit> attacker;
  AttackType attackType = AttackType::BasicAttack;
  DamageType damageType = DamageType::Physical;
  /// Added to the attack before defence.
  float extraDamage = 0;
  /// At 0 the hit deals just `extraDamage`, whatever the defence.
  float damageMultiply = 1;
  /// Ignores defence, but not resistance.
  bool isPureDamage = false;
  float resistancePierce = 0;
  /// If false, no skill blocks the hit and nothing saves its victim from death. Shields still stop it.
  bool isBlockable = true;
  /// Divides the damage, and the energy that the victim gains.
  float splitRate = 1;
  CritType critType = CritType::Critable;
  Dots dots = {};
  StatAdjustments debuffs = {};
  CrowdControls controls = {};

  void AddDots(const Dots& more);
  void AddDebuffs(const StatAdjustments& more);
  void AddCC(const CrowdControls& more);
  void RemoveCCs() { controls.clear(); }

  // Changed copies, to be chained: `SkillHit(2.5f).Split(3).WithCC({this, CrowdControlType::Stun, 1})`.

  /// One of so many hits that share the damage.
  [[nodiscard]] AttackData Split(float hits) const;
  [[nodiscard]] AttackData WithMultiply(float multiply) const;
  [[nodiscard]] AttackData WithExtraDamage(float damage) const;
  [[nodiscard]] AttackData WithCrit(CritType crit) const;
  [[nodiscard]] AttackData Pure() const;
  [[nodiscard]] AttackData Unblockable() const;
  [[nodiscard]] AttackData WithCC(const CrowdControlData& control) const;
  [[nodiscard]] AttackData WithDot(const DamageOverTimeData& dot) const;
  [[nodiscard]] AttackData WithDebuff(const StatAdjustmentData& debuff) const;
};

/// What the formula made of a hit for one victim, before shields.
struct ProcessedAttackData {
  Ref<BaseUnit> attacker;
  Ref<BaseUnit> victim;
  DamageType damageType = DamageType::Physical;
  AttackType attackType = AttackType::BasicAttack;
  float damage = 0;
  bool isCrit = false;
  bool isPureDamage = false;
};

/// A finished amount of damage. It needs no attacker.
struct TakeDamageData {
  Ref<BaseUnit> attacker;
  AttackType attackType = AttackType::Skill;
  float damage = 0;
  bool isCrit = false;
  bool isPureDamage = false;
  bool isBlockable = true;
};

}  // namespace qm
