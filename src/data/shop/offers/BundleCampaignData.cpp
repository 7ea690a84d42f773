/*
 * Looks up campaign bundles by map in a table from which locked rows are dropped, so both lookups
 * treat a locked bundle as absent.
 */
#include "data/shop/offers/BundleCampaignData.h"

#include "data/Tables.h"
#include "engine/core/Lists.h"

namespace qm {

const BundleCampaignData* StaticBundleCampaignData::GetData(int mapIndex) const {
  return FindRow(*this, &BundleCampaignData::mapIndex, mapIndex, "[StaticBundleCampaignData] Not found=");
}

// Asks without the "Not found" message, since a map may well have no bundle.
bool StaticBundleCampaignData::IsMapHasBundle(int mapIndex) const {
  return FindBy(*this, &BundleCampaignData::mapIndex, mapIndex) != nullptr;
}

REGISTER_TABLE(StaticBundleCampaignData, "Scriptable Objects/CampaignBundles", DropLocked)

}  // namespace qm
