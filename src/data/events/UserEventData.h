#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/events/legion_war/UserEventLegionWar.h"
#include "data/events/slot_machine/UserEventSlotMachine.h"
#include "data/events/treasure_hunt/UserEventTreasureHunt.h"
#include "data/items/RewardData.h"

namespace qm {

class UserEventData final : public BaseUserData {
 public:
  UserEventSlotMachine slotMachine;
  UserEventTreasureHunt treasureHunt;
  UserEventLegionWar legionWar;
  OrderedMap<GameEvent, std::uint8_t> dailyAd;
  OrderedMap<GameEvent, bool> isPurchasedBattlePass;
  OrderedMap<GameEvent, std::vector<std::uint8_t>> claimedFreePass;
  OrderedMap<GameEvent, std::vector<std::uint8_t>> claimedPaidPass;

  void RefreshNewDay() override;
  /// Checks each record, once both the server's time and its schedule are known.
  void CheckTimeEvents();

  // The check-in pass. Its days count from the instant of the event's start, not from a midnight.
  void ResetBattlePass(GameEvent event);
  bool IsPurchasedBattlePass(GameEvent event) const { return isPurchasedBattlePass.GetOr(event); }
  void PurchaseBattlePass(GameEvent event);
  static bool IsPassedDayCheckIn(GameEvent event, int index);
  bool IsClaimedFreeBattlePass(GameEvent event, int index) const;
  bool IsClaimedPaidBattlePass(GameEvent event, int index) const;
  /// What a claim of that day, or of all days, would earn now. Grant it before recording the claim.
  std::vector<RewardData> GetUnclaimedRewards(GameEvent event, int index) const;
  std::vector<RewardData> GetUnclaimedRewards(GameEvent event) const;
  void ClaimCheckInRewards(GameEvent event, int index);
  void ClaimAllCheckInRewards(GameEvent event);
  bool IsNotifyDailyRewards(GameEvent event) const;

  // The event shop.
  int GetDailyAdWatched(GameEvent id) const { return dailyAd.GetOr(id); }
  void WatchDailyAd(GameEvent id);

 private:
  bool IsPaidRewardDue(GameEvent event, int index) const;

  FIELDS(slotMachine, treasureHunt, legionWar, dailyAd, isPurchasedBattlePass, claimedFreePass, claimedPaidPass)
};

}  // namespace qm
