#pragma once

#include "battle/core/unit/BaseEnemy.h"

namespace qm {

/// What a boss calls up: an enemy whose stats are shares of the boss's own, and which takes no scaling of its own
/// between teams. It stands on the boss's row of the enemy table.
class BossMinion : public BaseEnemy {
 public:
  /// Before the minion is activated: its stats become these shares of the boss's current ones.
  virtual void Initialize(BaseEnemy& summoner, float scaleHp, float scaleAttack, float scaleDef);

  float attackPerSecond = 1;
  float attackRange = 1;
  float moveSpeed = 2.5f;
  FIELDS(attackPerSecond, attackRange, moveSpeed)

  /// A random point at least `minRadius` and at most `maxRadius` from `center`.
  static Vec2 PointAround(Vec2 center, float minRadius, float maxRadius);

 protected:
  using BaseUnit::Initialize;

  const EnemyData* FindEnemyData() const override;
  void CalculateCurrentStats() override;
  void AddDualModeModifiers() override {}
  /// For `LoadEnemyInfoByType`: what the minion is, and a little more or less speed than the others for each life.
  void SetKind(FactionType kindFaction, AttributeType kindAttribute, DamageType kindDamage);

  Ref<BaseEnemy> boss;
  Stats baseStats;
};

}  // namespace qm
