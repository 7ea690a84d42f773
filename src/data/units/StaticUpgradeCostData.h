#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qm {

/// Entry n is the cost of leaving level n + 1; the last entry holds for every level beyond.
class StaticUpgradeCostData {
 public:
  std::vector<int> gold;
  std::vector<int> exp;
  std::vector<int> dust;
  FIELDS(gold, exp, dust)

  int GetGoldToNextLevel(int curLevel) const;
  int GetExpToNextLevel(int curLevel) const;
  int GetDustToNextLevel(int curLevel) const;
  /// The level that several other heroes must have before one may rise to `level`.
  static int GetTeamLevelRequireUpgrade(int level);
};

}  // namespace qm
