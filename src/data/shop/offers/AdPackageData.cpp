#include "data/shop/offers/AdPackageData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/profile/UserAdData.h"
#include "engine/core/Lists.h"

namespace qm {

bool AdPackageData::IsCompleteAllAds() {
  return SumOf(*GameData::staticData->adPackages, &AdPackageData::GetRemaining) == 0;
}

int AdPackageData::GetRemaining() const {
  return dailyLimit - std::clamp(SavePart<UserAdData>().GetCountWatchedAdPackage(id), 0, dailyLimit);
}

}  // namespace qm
