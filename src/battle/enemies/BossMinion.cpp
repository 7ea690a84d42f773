/*
 * Gives a summoned enemy its stats as shares of its boss's current ones. Initialize fixes them
 * once as base stats, and each later recalculation applies the modifiers to that base, so changes
 * to the boss afterwards do not reach the minion.
 */
#include "battle/enemies/BossMinion.h"

#include <cmath>
#include <numbers>

#include "data/stats/StatUtils.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr float kSpeedScatter = 0.1f;

}  // namespace

void BossMinion::Initialize(BaseEnemy& summoner, float scaleHp, float scaleAttack, float scaleDef) {
  boss = &summoner;
  baseStats = {};
  // A boss with 200 attack and a scale of 0.3 gives a minion with 60.
  baseStats.attack = summoner.stats.attack * scaleAttack;
  baseStats.maxHp = summoner.stats.maxHp * scaleHp;
  baseStats.def = summoner.stats.def * scaleDef;
  baseStats.attackRange = attackRange;
  baseStats.attackPerSecond = attackPerSecond;
  baseStats.moveSpeed = moveSpeed;
}

const EnemyData* BossMinion::FindEnemyData() const { return boss ? boss->enemyData : nullptr; }

void BossMinion::CalculateCurrentStats() { stats = StatUtils::ApplyModifiers(baseStats, modifiers); }

void BossMinion::SetKind(FactionType kindFaction, AttributeType kindAttribute, DamageType kindDamage) {
  faction = kindFaction;
  attribute = kindAttribute;
  damageType = kindDamage;
  scaleSpeed = Random::Range(-kSpeedScatter, kSpeedScatter);
  scaleAttackSpeed = Random::Range(-kSpeedScatter, kSpeedScatter);
}

Vec2 BossMinion::PointAround(Vec2 center, float minRadius, float maxRadius) {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // An evenly drawn radius makes points denser towards the inner edge of the ring.
  const float radius = Random::Range(minRadius, maxRadius);
  return center + radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace qm
