#include "data/shop/offers/SubscriptionPackData.h"

#include "data/Tables.h"
#include "data/vip/VipUtils.h"
#include "foundation/localize/Localize.h"

namespace qm {

std::string SubscriptionPackData::GetName() const { return Localize(Name); }

std::vector<RewardData> SubscriptionPackData::GetPurchaseRewards() const {
  std::vector<RewardData> all = purchaseRewards;
  // A pass without a price, such as the lifetime pass of a gift code, brings no VIP points and has no tier to look up.
  if (price == InAppPrice::NONE) return all;
  if (const int points = VipUtils::GetVipPointByPrice(price)) all.emplace_back(ItemType::VIP_POINT, points);
  return all;
}

std::vector<RewardData> SubscriptionPackData::GetDailyRewards() const {
  const float factor = 1 + VipUtils::GetSubscriptionRewardBonus();
  std::vector<RewardData> raised = dailyRewards;
  for (RewardData& reward : raised) reward.quantity = RoundToInt(static_cast<float>(reward.quantity) * factor);
  return raised;
}

REGISTER_TABLE(std::vector<SubscriptionPackData>, "Scriptable Objects/Shop/Subscriptions")

}  // namespace qm
