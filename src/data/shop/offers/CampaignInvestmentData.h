#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"

namespace qm {

struct CampaignMapCompletedRewardData {
  int mapIndex = 0;
  int gems = 0;
  FIELDS(mapIndex, gems)
};

/// Bought once, it pays gems for every campaign map completed.
struct CampaignInvestmentData {
  InAppPrice inAppPrice = InAppPrice::NONE;
  std::vector<CampaignMapCompletedRewardData> rewards;
  FIELDS(inAppPrice, rewards)

  /// All its gems, in whole multiples of the price.
  int GetPackageValue() const;
  std::vector<RewardData> GetPurchaseRewards() const;
};

}  // namespace qm
