#pragma once

#include <optional>

#include "battle/core/damage/AttackData.h"
#include "engine/scene/Prefab.h"

namespace qm {

class BaseUnit;

/// How a unit answers what is done to it: the hits and damage it takes, the shields that stand before its hit points,
/// the crowd control that holds it, and its death. The unit owns it; the unit's hooks, which subclasses override,
/// call it, and it calls them.
class UnitReactions {
 public:
  explicit UnitReactions(BaseUnit& unit) : unit(unit) {}

  // Taking damage. Each returns the damage that got past the shields, overkill included.

  float TakeAttack(const AttackData& attackData, const Prefab& impact, UnitBodyPoint impactPoint);
  float TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor);
  float TakeDamageOverTime(const DamageOverTimeData& dotData);
  /// From the raw hit to its damage before the multipliers.
  ProcessedAttackData Process(const AttackData& attackData);
  /// The multipliers of the attacker against this unit, and those of the battle.
  float Multiply(float inputDamage, BaseUnit& attacker, bool isCrit);
  /// False if a relic or an ally's undying saves the unit.
  bool DiesOfFatalDamage(const TakeDamageData& data);
  /// A relic's instant kill, or the one reload of the stats at low hp.
  void CheckLowHp(BaseUnit& attacker);

  // Crowd control.

  /// Interrupts the action and plays the reaction of that kind.
  void Animate(const CrowdControlData& ccData);
  /// Ends only the reaction.
  void Remove(CrowdControlType type);
  void Stun();
  void Paralyze();
  void Freeze();
  void Rooted();
  void Taunted(int attackerBattleId);
  void Silence();
  void Disarm();
  void Charm();
  void Hex();
  void Fear(const BaseUnit* caster);
  /// Each tick of the fear: the unit runs to the place it flees to, and then stands.
  void UpdateFear();
  bool Pulled(Vec2 point, float duration);
  void KnockBack(Vec2 direction, float range, float duration);
  void KnockBack(const BaseUnit* attacker, float range, float duration);
  void KnockDown();
  void KnockUp(float high, float duration);
  void GetUp();

  // Death.

  void Die();
  void Deactive();

 private:
  /// Nothing if a block shield took the hit.
  std::optional<float> PassShields(const TakeDamageData& data);
  void LoseHp(const TakeDamageData& data, bool showTextDamage, bool flashColor);

  BaseUnit& unit;
  /// Set once, when the hp first falls to the low mark; never cleared.
  bool isCheckedLowHp_30 = false;
};

}  // namespace qm
