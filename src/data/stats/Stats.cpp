/*
 * Copies a unit's fixed base values into its stats, and weighs damage, hp and defence into one
 * power figure.
 */
#include "data/stats/Stats.h"

#include "data/stats/StatUtils.h"

namespace qm {
namespace {

constexpr float kPowerPerDamage = 3.7f;
constexpr float kPowerPerHp = 0.2f;
constexpr float kPowerPerDef = 4.6f;

}  // namespace

void Stats::LoadBaseStats(const BaseStats& base) {
  attackPerSecond = base.attackPerSecond;
  attackRange = base.attackRange;
  critRate = base.critRate;
  controlImmune = base.controlImmune;
  moveSpeed = base.moveSpeed;
}

float Stats::GetCombatPower() const {
  // Averages critical and plain hits: attack 100, `critRate` 0.1 and `critDamage` 0 give 15 + 90 =
  // 105.
  const float meanHit = attack * critRate * (critDamage + StatUtils::CRIT_MULTIPLY_BASE) + attack * (1 - critRate);
  return kPowerPerDamage * meanHit + kPowerPerHp * maxHp + kPowerPerDef * def;
}

}  // namespace qm
