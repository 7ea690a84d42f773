#include "data/shop/offers/AdPackageData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/profile/UserAdData.h"
#include "engine/core/Lists.h"

namespace qm {

bool AdPackageData::IsCompleteAllAds() {
  return SumOf(StaticTable<std::vector<AdPackageData>>(), &AdPackageData::GetRemaining) == 0;
}

int AdPackageData::GetRemaining() const {
  return dailyLimit - std::clamp(SavePart<UserAdData>().GetCountWatchedAdPackage(id), 0, dailyLimit);
}

REGISTER_TABLE(std::vector<AdPackageData>, "Scriptable Objects/Shop/AdPackages")

}  // namespace qm
