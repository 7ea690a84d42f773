#pragma once

#include "data/events/UserEventBase.h"
#include "engine/core/OrderedMap.h"

namespace qm {

class UserEventTreasureHunt final : public UserEventBase {
 public:
  static constexpr int STARTING_ITEMS = 10;
  static constexpr int kNoBoard = -1;

  int ultimateRewardIndex = 0;
  OrderedMap<int, int> ultimateClaimed;  ///< How often each ultimate reward was won in this run.
  OrderedMap<int, int> claimedRewards;   ///< The reward slot of each opened cell.

  GameEvent GetEventID() const override { return GameEvent::TREASURE_HUNT; }
  void Reset() override;
  void ResetBoard();

  int GetClaimedTimes(int ultimateIndex) const { return ultimateClaimed.GetOr(ultimateIndex); }
  int GetRemainingStock(int ultimateIndex) const;
  /// A slot that no opened cell holds, or -1 on a full board. The ultimate one is held back until late.
  int GetRandomRewardIndex() const;
  void SetUltimateRewardIndex(int index);
  void OpenBlock(int cell, int slot);
  void ClaimUltimateReward();
  bool IsGotUltimateReward() const;

 private:
  bool IsDrawn(int slot) const;

  FIELDS(ultimateRewardIndex, ultimateClaimed, claimedRewards)
};

}  // namespace qm
