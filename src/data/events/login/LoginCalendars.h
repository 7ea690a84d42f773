#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "data/items/RewardState.h"

namespace qm {

// The two login calendars keep their state in `UserProfileData`.

struct Login30DayData {
  RewardData firstMonthReward;  ///< If set, replaces the free reward in the first cycle.
  RewardData freeRewards;
  RewardData paidRewards;
  FIELDS(firstMonthReward, freeRewards, paidRewards)

  /// A first-cycle hero without an id is the player's starter, at Elite.
  RewardData GetRewards(bool isFree) const;

  /// What a claim of that day, or of all days, would earn now. Ask before recording the claim.
  static std::vector<RewardData> GetUnclaimedRewards(int dayIndex);
  static std::vector<RewardData> GetUnclaimedRewards();
};

struct Login7DayData {
  int index = 0;
  RewardData rewards;
  FIELDS(index, rewards)

  RewardData GetRewards() const { return rewards; }
  RewardState GetState() const;
};

}  // namespace qm
