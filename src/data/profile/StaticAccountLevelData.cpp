/*
 * Turns total experience into an account level and back, by a table of ascending thresholds.
 */
#include "data/profile/StaticAccountLevelData.h"

#include <algorithm>

#include "data/Tables.h"
#include "engine/core/Lists.h"

namespace qm {

// An empty table still gives level 1.
int StaticAccountLevelData::MaxLevel() const { return std::max(1, Count(expLevels)); }

int StaticAccountLevelData::MaxExp() const { return GetExpOfLevel(MaxLevel()); }

int StaticAccountLevelData::GetLevelByExp(int exp) const {
  // Counts the thresholds reached: with 0, 100 and 250, 120 experience reaches two, so level 2.
  return std::max(1, CountIf(expLevels, [&](int threshold) { return exp >= threshold; }));
}

int StaticAccountLevelData::GetExpOfLevel(int level) const {
  return level >= 1 && level <= Count(expLevels) ? expLevels[level - 1] : 0;
}

float StaticAccountLevelData::GetLevelProgress(int exp) const {
  const int level = GetLevelByExp(exp);
  // The top level has no next threshold to measure against.
  if (level >= MaxLevel()) return 1;
  return InverseLerp(GetExpOfLevel(level), GetExpOfLevel(level + 1), exp);
}

REGISTER_TABLE(StaticAccountLevelData, "Json/static_account_level_data")

}  // namespace qm
