/*
 * Wraps a rewarded ad in an input shield and runs the payout only on a finished result.
 */
#include "features/shop/ads/MediationAds.h"

#include "foundation/ui/UIManager.h"

namespace qm {

void MediationAds::WatchForReward(std::string_view placement, int sourceId, Callback<> onFinished) {
  const auto onResult = [onFinished](ShowResultADS result) {
    UIManager::ActiveShield(false);
    if (result == ShowResultADS::Failed) UIManager::ShowToastMessageError();
    if (result == ShowResultADS::Finished) onFinished();
  };
  // Raised before the request, because the result that lowers it may come inside the call.
  UIManager::ActiveShield(true);
  Instance().ShowRewardedVideoAd(placement, sourceId, {&Instance(), onResult});
}

}  // namespace qm
