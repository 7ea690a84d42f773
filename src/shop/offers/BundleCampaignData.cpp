/*
 * Finds the bundle of a map by its index: GetData() logs an error and returns null on a miss,
 * while IsMapHasBundle() answers without logging.
 */
#include "shop/offers/BundleCampaignData.h"

#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"

namespace qm {

const BundleCampaignData* StaticBundleCampaignData::GetData(int mapIndex) const {
  const BundleCampaignData* bundle = FindBy(*this, &BundleCampaignData::mapIndex, mapIndex);
  if (!bundle) DebugCustom::LogError("[StaticBundleCampaignData] Not found={0}", mapIndex);
  return bundle;
}

bool StaticBundleCampaignData::IsMapHasBundle(int mapIndex) const {
  return FindBy(*this, &BundleCampaignData::mapIndex, mapIndex) != nullptr;
}

}  // namespace qm
