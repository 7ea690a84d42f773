#pragma once

#include "data/events/UserEventBase.h"
#include "engine/core/OrderedMap.h"

namespace qm {

class UserEventSlotMachine final : public UserEventBase {
 public:
  static constexpr int STARTING_ITEMS = 3;

  int stars = 0;
  OrderedMap<int, int> claimedRewards;  ///< How often each star reward was claimed in this run.

  GameEvent GetEventID() const override { return GameEvent::LUCKY_MACHINE; }
  void Reset() override;

  void ReceiveStars(int count);
  void ConsumeStars(int count);
  int GetRewardClaimedTimes(int index) const { return claimedRewards.GetOr(index); }
  bool IsStarRewardReady(int index) const;
  /// Counts a claim, and neither pays nor charges.
  void ClaimStarReward(int index);
  /// Trades stars for the reward, if it is ready.
  bool CollectStarReward(int index);

  FIELDS(stars, claimedRewards)
};

}  // namespace qm
