#pragma once

#include <vector>

#include "data/items/RewardData.h"

namespace qm {

namespace IdleRewards {

/// Drops gears from the end of the list until the rest fit into the bag.
void CapGears(std::vector<RewardData>& rewards, int gearsOwned);
/// Restarts the idle clock and pays in one step, so that quitting can lose nothing. Returns what was booked.
std::vector<RewardData> Claim(std::vector<RewardData> rewards);

}  // namespace IdleRewards

}  // namespace qm
