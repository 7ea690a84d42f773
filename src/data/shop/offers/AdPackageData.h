#pragma once

#include <vector>

#include "data/items/RewardData.h"

namespace qm {

/// Goods for a watched ad. Each package opens once the one before it is used up for the day.
struct AdPackageData {
  bool isLocked =
      false;  ///< Keeps the package out of the game: it neither shows, nor blocks the next, nor waits to be watched.
  int id = 0;
  int dailyLimit = 0;
  std::vector<RewardData> rewards;
  FIELDS(isLocked, id, dailyLimit, rewards)

  /// The table, in the order in which the packages open.
  static const std::vector<AdPackageData>& GetAll();
  static std::vector<const AdPackageData*> GetOffered(const std::vector<AdPackageData>& packages = GetAll());
  /// Every package on offer is used up for the day.
  static bool IsCompleteAllAds(const std::vector<AdPackageData>& packages = GetAll());
  /// Watches are left today, and the package on offer before it, if any, is used up.
  bool IsUsable(const std::vector<AdPackageData>& packages = GetAll()) const;

  std::vector<RewardData> GetRewards() const { return rewards; }
  /// Today's watches left.
  int GetRemaining() const;
};

}  // namespace qm
