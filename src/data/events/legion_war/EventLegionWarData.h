#pragma once

#include <optional>
#include <vector>

#include "data/events/BaseGameEventData.h"

namespace qm {

struct LegionWarRewardData {
  int roundIndex = 0;  ///< The first round in which it can be picked.
  RewardData reward;
  int limit = 0;  ///< For one run, and both legions together.
  FIELDS(roundIndex, reward, limit)
};

struct EventAccumulateRewardData {
  int requirements = 0;
  RewardData rewards;
  FIELDS(requirements, rewards)
};

class EventLegionWarData final : public BaseGameEventData {
 public:
  std::vector<LegionWarRewardData> poolRewards;
  std::vector<EventAccumulateRewardData> milestoneRewards;  ///< By the number of attacks.

  static const EventLegionWarData& Get();
  static int GetLegionMaxHp(int level);
  /// What one attack takes from one legion; 0 is a block.
  static int RollDamage();

  /// With the heroes that the remote configuration names for this run in place of the table's two.
  std::optional<RewardData> GetRewardByIndex(int index) const;

  FIELDS(poolRewards, milestoneRewards)
};

}  // namespace qm
