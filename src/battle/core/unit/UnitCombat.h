#pragma once

#include <vector>

#include "battle/core/damage/AttackData.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"

namespace qm {

class BaseBullet;
class BaseUnit;
class Collider;

using UnitList = std::vector<Ref<BaseUnit>>;

/// How a unit fights: whom it aims at, whom its areas reach, the swing of its basic attack and the rest after it, and
/// what its hits earn it. The unit owns it; the unit's hooks, which subclasses override, call it, and it calls them.
/// "In range" measures between feet, bounds included.
class UnitCombat {
 public:
  explicit UnitCombat(BaseUnit& unit) : unit(unit) {}

  // The target.

  /// The nearest targetable enemy, weighing height twice, unless it is far beyond any field; nothing while a taunt
  /// holds the target.
  void AimAtNearestEnemy();
  bool IsTargetAvailable() const;
  bool IsTargetInAttackRange() const;
  bool IsTargetInRange(float range) const;

  // Whom the areas reach.

  /// The whole team, the dead included.
  UnitList Allies() const;
  UnitList AliveAllies(bool isOnlyHero) const;
  /// A charmed unit takes its own side for the enemy.
  UnitList AliveEnemies(bool isOnlyHero) const;
  UnitList AlliesInRange(Vec2 point, float range) const;
  UnitList EnemiesInRange(Vec2 point, float range) const;
  /// Of those within `range`, the one with the most others within `radius` of it; null if there is none.
  BaseUnit* MostCrowdedAlly(float range, float radius) const;
  BaseUnit* MostCrowdedEnemy(float range, float radius) const;
  /// Whom this unit can hurt among the first `maxOverlaps` bodies that touch the shape.
  UnitList EnemiesInCircle(Vec2 center, float radius) const;
  UnitList EnemiesInBox(Vec2 center, Vec2 size, float degrees = 0) const;
  /// An upright box of the collider's place and size. The collider may be hidden.
  UnitList EnemiesInBox(const Collider& box) const;

  // The basic attack.

  /// Plays the swing and starts the rest that must pass before the next one.
  void Swing();
  /// Swings, or stands idle until the last swing's rest is over.
  void AttackWhenRested();
  /// Shoots a pooled bullet with the basic attack at the target.
  BaseBullet* FireBasicBullet(const Prefab& bulletPrefab, const Prefab& impact);

  // What the hits earn.

  /// Heals the unit by its leech share of a hit that it dealt.
  void Leech(const ProcessedAttackData& processed, float damageDealt);
  /// Counts an enemy hero felled between two teams, and shows the kill streak of a hero.
  void CountHeroKill(int victimBattleId);

  /// An area query sees no more bodies than this.
  int maxOverlaps = 20;

 private:
  UnitList EnemiesAmong(const std::vector<Collider*>& bodies) const;
  bool CanHurt(const BaseUnit& other) const;
  bool IsTargetableAlly(const BaseUnit& other) const;

  BaseUnit& unit;
  RoutineHandle attackInterval;
};

}  // namespace qm
