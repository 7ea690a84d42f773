#pragma once

#include <optional>
#include <vector>

#include "data/items/RewardData.h"

namespace qm {

/// The sectors of one lucky wheel, in order round the wheel, and the odds that pick among them.
struct SpinData {
  bool isGoldenSpin = false;
  std::vector<RewardData> rewards;
  FIELDS(isGoldenSpin, rewards)

  static const SpinData& Normal();
  static const SpinData& Golden();

  int GetRandomRewardIndex() const;
  /// None, with an error in the log, for an index past the sectors.
  std::optional<RewardData> GetSpinReward(int index) const;
};

}  // namespace qm
