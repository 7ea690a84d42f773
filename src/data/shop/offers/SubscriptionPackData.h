#pragma once

#include <string>
#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"

namespace qm {

NAMED_ENUM(SubscriptionPackID, Monthly, SupremeMonthly, Permanent);

struct SubscriptionPackData {
  /// A monthly pack ends after this many claims, however long they take.
  static constexpr int TOTAL_DAY_SUBSCRIPTION = 30;

  SubscriptionPackID id = SubscriptionPackID::Monthly;
  InAppPrice price = InAppPrice::NONE;
  std::string Name;
  std::vector<RewardData> purchaseRewards;
  std::vector<RewardData> dailyRewards;
  FIELDS(id, price, Name, purchaseRewards, dailyRewards)

  std::string GetName() const;
  /// With the VIP points of the price.
  std::vector<RewardData> GetPurchaseRewards() const;
  /// With the player's VIP bonus.
  std::vector<RewardData> GetDailyRewards() const;
};

}  // namespace qm
