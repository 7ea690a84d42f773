/*
 * Derives a recharge row's reward state from two saved facts: whether its VIP requirement is
 * already claimed, and whether the day's points reach it.
 */
#include "features/shop/offers/DailyRechargeData.h"

#include "data/GameData.h"
#include "engine/core/Lists.h"
#include "features/shop/UserPurchaseData.h"

namespace qm {

RewardState DailyRechargeData::GetState() const {
  const UserPurchaseData& purchases = *GameData::userData->purchases;
  return RewardStateOf(Contains(purchases.dailyRechargeClaimed, requireVipPoint),
                       purchases.dailyVipPoint >= requireVipPoint);
}

}  // namespace qm
