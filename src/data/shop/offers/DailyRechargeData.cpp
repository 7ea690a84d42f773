/*
 * Tells whether a daily recharge row is claimed, ready or neither, by comparing its threshold with
 * the VIP points and claims kept in the save.
 */
#include "data/shop/offers/DailyRechargeData.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/core/Lists.h"

namespace qm {

RewardState DailyRechargeData::GetState() const {
  const UserPurchaseData& purchases = SavePart<UserPurchaseData>();
  // Claims are stored by threshold, so thresholds must differ between rows.
  return RewardStateOf(Contains(purchases.dailyRechargeClaimed, requireVipPoint),
                       purchases.dailyVipPoint >= requireVipPoint);
}

REGISTER_TABLE(std::vector<DailyRechargeData>, "Scriptable Objects/Shop/DailyRecharge")

}  // namespace qm
