#pragma once

#include <array>
#include <vector>

#include "data/events/BaseGameEventData.h"

namespace qm {

/// A line of the board's reward list.
struct TreasureRewardData {
  RewardData rewardData;
  int quantity = 0;  ///< How many cells hold it.
};

/// A board has as many reward slots as cells: the normal rewards, then the ultimate one.
class EventTreasureHuntData final : public BaseGameEventData {
 public:
  static constexpr int kCellCount = 36;
  static constexpr int kUltimateSlot = kCellCount - 1;

  std::array<RewardData, kUltimateSlot> normalRewards;
  std::vector<RewardData> ultimateRewards;
  std::vector<int> limitUltimateRewards;  ///< The stock of each for one run.
  int itemOpen = 5;
  int itemReset = 10;

  static const EventTreasureHuntData& Get();

  int GetLimit(int ultimateIndex) const;
  /// One of the first six that are in stock; the last of the list once none is.
  int GetRandomUltimateRewardIndex() const;
  std::vector<TreasureRewardData> GetGroupedRewards() const;

  FIELDS(normalRewards, ultimateRewards, limitUltimateRewards, itemOpen, itemReset)
};

}  // namespace qm
