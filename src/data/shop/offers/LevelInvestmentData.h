#pragma once

#include <vector>

#include "data/items/RewardState.h"
#include "data/shop/InAppPrice.h"
#include "engine/core/Fields.h"

namespace qm {

struct LevelInvestmentMilestone {
  int level = 0;
  int gems = 0;
  FIELDS(level, gems)
};

/// Bought once, it pays gems at account levels, strictly in order.
struct LevelInvestmentData {
  InAppPrice inAppPrice = InAppPrice::NONE;
  std::vector<LevelInvestmentMilestone> levels;
  FIELDS(inAppPrice, levels)

  /// The level of the milestone after `claimedLevel`; one that no milestone has, if there is none.
  int GetNextLevel(int claimedLevel) const;
  int GetAccumulateGems() const;
  RewardState GetState(const LevelInvestmentMilestone& milestone) const;
  bool IsNotifyReady() const;
};

}  // namespace qm
