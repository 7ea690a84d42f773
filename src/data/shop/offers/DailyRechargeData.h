#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "data/items/RewardState.h"

namespace qm {

/// A reward for the VIP points gained in one day.
struct DailyRechargeData {
  int requireVipPoint = 0;  ///< Also the row's key in the save.
  std::vector<RewardData> dataRewards;
  FIELDS(requireVipPoint, dataRewards)

  bool isFree() const { return requireVipPoint < 1; }
  RewardState GetState() const;
};

}  // namespace qm
