/*
 * Runs the chain of ad packages: table order is opening order, and today's watch counts in the
 * save decide how far the player has got. The other checks rest on the filter for unlocked
 * packages and on the count of watches left.
 */
#include "data/shop/offers/AdPackageData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/profile/UserAdData.h"
#include "engine/core/Lists.h"

namespace qm {

const std::vector<AdPackageData>& AdPackageData::GetAll() { return StaticTable<std::vector<AdPackageData>>(); }

// The pointers lead into `packages`, which must outlive the result.
std::vector<const AdPackageData*> AdPackageData::GetOffered(const std::vector<AdPackageData>& packages) {
  std::vector<const AdPackageData*> offered;
  for (const AdPackageData& package : packages) {
    if (!package.isLocked) offered.push_back(&package);
  }
  return offered;
}

bool AdPackageData::IsCompleteAllAds(const std::vector<AdPackageData>& packages) {
  return AllOf(GetOffered(packages), [](const AdPackageData* package) { return package->GetRemaining() == 0; });
}

// The position is found by address, so call this on an element of `packages` itself, not on a
// copy.
bool AdPackageData::IsUsable(const std::vector<AdPackageData>& packages) const {
  const std::vector<const AdPackageData*> offered = GetOffered(packages);
  const int position = IndexOf(offered, this);
  return GetRemaining() > 0 && (position < 1 || offered[position - 1]->GetRemaining() == 0);
}

// Clamped, so a limit of 3 with 5 watches saved leaves 0, not -2.
int AdPackageData::GetRemaining() const {
  return dailyLimit - std::clamp(SavePart<UserAdData>().GetCountWatchedAdPackage(id), 0, dailyLimit);
}

REGISTER_TABLE(std::vector<AdPackageData>, "Scriptable Objects/Shop/AdPackages")

}  // namespace qm
