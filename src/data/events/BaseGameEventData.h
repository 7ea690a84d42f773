#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"
#include "foundation/enums/GameEvent.h"

namespace qm {

/// One day of an event's check-in pass.
struct EventCheckInData {
  GameEvent eventType = GameEvent::NONE;
  int freeItems = 2;
  int paidItems = 4;
  std::vector<RewardData> paidBonusReward;  ///< Given only along with `paidItems`.
  FIELDS(eventType, freeItems, paidItems, paidBonusReward)

  std::vector<RewardData> GetFreeRewards() const;
  std::vector<RewardData> GetPaidRewards() const;
};

/// The settings that all live events have.
class BaseGameEventData : public Polymorphic {
 public:
  GameEvent id = GameEvent::NONE;
  int limitDailyAd = 5;
  int itemPerAd = 0;
  InAppPrice pricePass = InAppPrice::NONE;
  std::vector<EventCheckInData> checkinPrizes;

  /// What the event's screen spends.
  ItemType itemType() const;

  FIELDS(id, limitDailyAd, itemPerAd, pricePass, checkinPrizes)
};

}  // namespace qm
