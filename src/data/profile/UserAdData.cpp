/*
 * Raises the ad counters and marks the save as changed; the daily ones return to zero on a new
 * day, the totals run on.
 */
#include "data/profile/UserAdData.h"

namespace qm {

REGISTER_SAVE_PART(UserAdData, 100, "ads", "key_user_ads", "load_ads_error", Localizable("Advertisement"))

void UserAdData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyAdSpin = 0;
  dailyAdStamina = 0;
  dailyAdSummon = 0;
  dailyPackageWatched.clear();
}

// The other methods do not raise this total, so an ad counted by them needs this call as well.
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
