/*
 * Loads the campaign investment from its JSON config and derives from its price both the
 * advertised worth and the VIP points that come with buying it.
 */
#include "data/shop/offers/CampaignInvestmentData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_CONFIG_TABLE(campaignInvestmentData, 30, "Scriptable Objects/Shop/CampaignInvestment.json")

int CampaignInvestmentData::GetPackageValue() const {
  // The fraction is dropped: 7000 gems against a price value of 680 give 10. The price is the
  // divisor, so its value must not be zero.
  return SumOf(rewards, &CampaignMapCompletedRewardData::gems) / VipUtils::GetValueByPrice(inAppPrice);
}

std::vector<RewardData> CampaignInvestmentData::GetPurchaseRewards() const {
  const int points = VipUtils::GetVipPointByPrice(inAppPrice);
  if (points <= 0) return {};
  return {RewardData(ItemType::VIP_POINT, points)};
}

}  // namespace qm
