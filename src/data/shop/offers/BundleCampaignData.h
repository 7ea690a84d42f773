#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"

namespace qm {

/// Offered for crystals, for a while and only once, after its campaign map is completed.
struct BundleCampaignData {
  int mapIndex = 0;
  bool isLocked = false;  ///< Keeps the bundle out of the game.
  float timeOutByHours = 0;
  InAppPrice price = InAppPrice::NONE;
  float valueMultiply = 0;
  std::vector<RewardData> rewards;
  FIELDS(mapIndex, isLocked, timeOutByHours, price, valueMultiply, rewards)

  std::vector<RewardData> GetRewards() const { return rewards; }
};

class StaticBundleCampaignData : public std::vector<BundleCampaignData> {
 public:
  const BundleCampaignData* GetData(int mapIndex) const;
  bool IsMapHasBundle(int mapIndex) const;
};

}  // namespace qm
