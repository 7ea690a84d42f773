#pragma once

#include <array>
#include <vector>

#include "data/events/BaseGameEventData.h"

namespace qm {

NAMED_ENUM(SlotMachineResult, MISS, SCROLL_X1, HORN_X3, SCROLL_X3, SUN_CLOCK_X3, AMULET_X3, BLOOD_STONE_X3);

struct SlotMachineSpinReward {
  SlotMachineResult type = SlotMachineResult::MISS;
  int stars = 0;
  FIELDS(type, stars)
};

struct SlotMachineStarReward {
  int starRequire = 0;
  int limit = 0;  ///< For one run.
  RewardData rewards;
  FIELDS(starRequire, limit, rewards)
};

/// The icons of a reel, numbered from 0. All but the four named ones are ordinary, and there must be one of those.
struct SlotMachineIcons {
  int count = 0;
  int indexBloodStone_1000 = 0;
  int indexAmulet_150 = 0;
  int indexSunClock_70 = 0;
  int indexScroll_40 = 0;

  using Line = std::array<int, 3>;
  /// A middle row that shows `result`.
  Line DrawLine(SlotMachineResult result) const;
  /// What a reel shows from top to bottom when it stops on `icon`.
  Line GetColumn(int icon) const { return {(icon + count - 1) % count, icon, (icon + 1) % count}; }
};

class EventSlotMachineData final : public BaseGameEventData {
 public:
  std::vector<SlotMachineSpinReward> spinRewards;
  std::vector<SlotMachineStarReward> starRewards;

  static const EventSlotMachineData& Get();
  static SlotMachineResult GetResultByRate();

  const SlotMachineSpinReward* GetSpinRewardData(SlotMachineResult resultType) const;

  FIELDS(spinRewards, starRewards)
};

}  // namespace qm
