#pragma once

#include <vector>

#include "data/items/RewardData.h"

namespace qm {

/// The argument of `EventID::LevelUp`. The rewards have been granted already.
struct LevelUpData {
  int levelBefore = 0;
  int levelAfter = 0;
  std::vector<RewardData> rewards;
};

}  // namespace qm
