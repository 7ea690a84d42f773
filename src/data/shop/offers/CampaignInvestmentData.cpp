#include "data/shop/offers/CampaignInvestmentData.h"

#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"

namespace qm {

int CampaignInvestmentData::GetPackageValue() const {
  return SumOf(rewards, &CampaignMapCompletedRewardData::gems) / VipUtils::GetValueByPrice(inAppPrice);
}

std::vector<RewardData> CampaignInvestmentData::GetPurchaseRewards() const {
  const int points = VipUtils::GetVipPointByPrice(inAppPrice);
  if (points <= 0) return {};
  return {RewardData(ItemType::VIP_POINT, points)};
}

}  // namespace qm
