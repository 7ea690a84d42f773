#pragma once

#include <vector>

#include "data/items/RewardData.h"

namespace qm {

/// Goods for a watched ad. Each package opens once the one before it is used up for the day.
struct AdPackageData {
  bool isLocked = false;  ///< Hides the package; it still blocks the next one.
  int id = 0;
  int dailyLimit = 0;
  std::vector<RewardData> rewards;
  FIELDS(isLocked, id, dailyLimit, rewards)

  /// Asked of the whole table.
  static bool IsCompleteAllAds();

  std::vector<RewardData> GetRewards() const { return rewards; }
  /// Today's watches left.
  int GetRemaining() const;
};

}  // namespace qm
