/*
 * Holds the saved counts of ads watched, some for the day and some for good.
 */
#pragma once

#include "data/BaseUserData.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// Counts rewarded ads. Each feature enforces its own daily limit.
class UserAdData final : public BaseUserData {
 public:
  int totalAdWatched = 0;
  // Read by the guide quest for spinning the wheel, so it must survive the daily reset.
  int totalSpin = 0;
  int dailyAdSpin = 0;
  int dailyAdStamina = 0;
  int dailyAdSummon = 0;
  // Views today by package id.
  OrderedMap<int, int> dailyPackageWatched;
  int totalAdMerchant = 0;
  FIELDS(totalAdWatched, totalSpin, dailyAdSpin, dailyAdStamina, dailyAdSummon, dailyPackageWatched, totalAdMerchant)

  void RefreshNewDay() override;

  void AccumulateAdWatched();
  void WatchAdSpin();
  void WatchAdStamina();
  void WatchAdSummon();
  void WatchAdPackage(int id);
  int GetCountWatchedAdPackage(int id) const;
};

}  // namespace qm
