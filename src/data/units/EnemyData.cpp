/*
 * Computes an enemy's stats from its level and category. GetBaseStats loads the row's base stats,
 * then replaces hp, attack and defence with a growth formula scaled by the category.
 * CalculateStats applies modifiers to that result.
 */
#include "data/units/EnemyData.h"

#include <cmath>

#include "data/Tables.h"
#include "data/stats/StatUtils.h"

namespace qm {
namespace {

/// The exponents of the level term, which steepen from band to band.
struct Growth {
  int upTo;
  float kRateHp;
  float kRateAtk;
  float kRateDef;
};

// Bands stand in ascending order of `upTo`, and each supplies all three exponents.
constexpr Growth kGrowth[] = {{60, 1.77f, 0.8f, 0.87f},      {100, 1.89f, 1.13f, 1.164f},
                              {160, 2.02f, 1.367f, 1.41f},   {200, 2.113f, 1.505f, 1.536f},
                              {240, 2.205f, 1.608f, 1.626f}, {320, 2.338f, 1.785f, 1.837f}};

struct Build {
  float hp = 1;
  float def = 1;
  float attack = 1;
};

Build BuildOf(EnemyCategory category) {
  switch (category) {
    case EnemyCategory::Tanker: return {1.25f, 1.12f, 0.75f};
    case EnemyCategory::DamageDealer: return {0.8f, 0.8f, 1.15f};
    case EnemyCategory::Boss: return {30, 1.15f, 1.8f};
    // Other categories, Balance among them, keep the factors of 1 from Build.
    default: return {};
  }
}

}  // namespace

float EnemyData::GetHpRate() const { return BuildOf(category).hp; }

float EnemyData::GetDefRate() const { return BuildOf(category).def; }

float EnemyData::GetAtkRate() const { return BuildOf(category).attack; }

Stats EnemyData::GetBaseStats(int level) const {
  // Levels below 1 count as level 1, which also keeps the base of the power from being negative.
  const auto gained = static_cast<float>(std::max(level, 1) - 1);
  // At level 1 only `start` remains. At level 11 a Balance enemy has 100 + 150 + 0.1 + 10^1.77,
  // about 309 hp.
  const auto grown = [&](float start, float perLevel, float exponent) {
    return start + perLevel * gained + 0.01f * gained + std::pow(gained, exponent);
  };
  const Growth& growth = BandOf(kGrowth, level);
  Stats stats;
  // Must come before the three assignments below, which override what it loads.
  stats.LoadBaseStats(baseStats);
  stats.maxHp = grown(100, 15, growth.kRateHp) * GetHpRate();
  stats.attack = grown(25, 2, growth.kRateAtk) * GetAtkRate();
  stats.def = grown(10, 1, growth.kRateDef) * GetDefRate();
  return stats;
}

Stats EnemyData::CalculateStats(int level, std::span<const StatModifier> modifiers) const {
  return StatUtils::ApplyModifiers(GetBaseStats(level), modifiers);
}

const EnemyData* StaticEnemyData::GetData(EnemyID id) const {
  return FindRow(*this, &EnemyData::id, id, "[StaticEnemyData] Not found=");
}

}  // namespace qm
