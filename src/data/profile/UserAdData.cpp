#include "data/profile/UserAdData.h"

#include "data/UserData.h"

namespace qm {

REGISTER(UserAdData)

std::string_view UserAdData::GetDataKey() const { return UserData::DATA_KEY_ADS; }

void UserAdData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyAdSpin = 0;
  dailyAdStamina = 0;
  dailyAdSummon = 0;
  dailyPackageWatched.clear();
}

void UserAdData::AccumulateAdWatched() {
  ++totalAdWatched;
  isDataChanged = true;
}

void UserAdData::WatchAdSpin() {
  ++totalSpin;
  ++dailyAdSpin;
  isDataChanged = true;
}

void UserAdData::WatchAdStamina() {
  ++dailyAdStamina;
  isDataChanged = true;
}

void UserAdData::WatchAdSummon() {
  ++dailyAdSummon;
  isDataChanged = true;
}

void UserAdData::WatchAdPackage(int id) {
  ++dailyPackageWatched[id];
  ++totalAdMerchant;
  isDataChanged = true;
}

int UserAdData::GetCountWatchedAdPackage(int id) const { return dailyPackageWatched.GetOr(id); }

}  // namespace qm
