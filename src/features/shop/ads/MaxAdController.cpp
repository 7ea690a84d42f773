/*
 * Carries an ad request from the caller to the network and back. A request stores its callback and
 * shows a loaded ad, and the network's notices later lead to EndAd, which loads a replacement and
 * hands over the result. Each format has its own callback and retry count, so the two don't mix.
 */
#include "features/shop/ads/MaxAdController.h"

#include <algorithm>
#include <utility>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/UserAdData.h"
#include "foundation/AudioManager.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "platform/Service.h"

namespace qm {
namespace {

using FirebaseAnalyticsHelper::LogEvent;

constexpr int kMaxBackOffDoublings = 6;

}  // namespace

void MaxAdController::ShowInterstitialAd(std::string_view placement, int sourceId, Callback<ShowResultADS> callback) {
  if (!Network().IsReady(AdFormat::Interstitial)) {
    Network().Load(AdFormat::Interstitial);
    // The result can arrive inside the call, before the method returns.
    callback(ShowResultADS::Failed);
    return LogEvent("Monetize_no_interstitial");
  }
  interstitialAdCallback = std::move(callback);
  Network().Show(AdFormat::Interstitial, placement);
  LogEvent("ads_intersitial", {{"source", placement}, {"source_id", sourceId}});
}

void MaxAdController::ShowRewardedVideoAd(std::string_view placement, int sourceId, Callback<ShowResultADS> callback) {
  LogEvent("ads_click", {{"source", placement}, {"source_id", sourceId}});
  // Cleared for each request, so a reward earned earlier can't count for this one.
  isRewaded = false;
  if (GameConfig::Instance().IsRemoveRewardedAd()) return callback(ShowResultADS::Finished);
  if (!Network().IsReady(AdFormat::Rewarded)) {
    return ShowInterstitialAd(std::string("interstitial_backup_").append(placement), sourceId, std::move(callback));
  }
  rewardAdCallback = std::move(callback);
  AudioManager::Mute(true);
  Network().Show(AdFormat::Rewarded, placement);
}

AdNetwork& MaxAdController::Network() {
  AdNetwork& network = Service<AdNetwork>();
  // The notice handler doubles as the mark of being connected. Both handlers are set before the
  // first loads, so no notice is missed.
  if (network.onNotice) return network;
  network.onNotice = {this, &MaxAdController::OnNotice};
  network.onRevenue = {this, [](double revenue) { LogEvent("ad_impression_MAX", {{"value", revenue}}); }};
  network.Load(AdFormat::Interstitial);
  network.Load(AdFormat::Rewarded);
  return network;
}

void MaxAdController::OnNotice(AdFormat format, AdNotice notice) {
  switch (notice) {
    case AdNotice::Loaded: RetryAttempt(format) = 0; break;
    case AdNotice::LoadFailed: RetryLoad(format); break;
    case AdNotice::RewardEarned: isRewaded = true; break;
    case AdNotice::DisplayFailed: EndAd(format, ShowResultADS::Failed); break;
    case AdNotice::Closed:
      // A rewarded ad closed before the reward was earned is skipped.
      EndAd(format, format == AdFormat::Interstitial || isRewaded ? ShowResultADS::Finished : ShowResultADS::Skipped);
      break;
  }
}

void MaxAdController::RetryLoad(AdFormat format) {
  // The count rises first, so the waits are 2, 4, 8 seconds and so on, up to 64 from the sixth
  // failure. A successful load resets it.
  const int seconds = 1 << std::min(++RetryAttempt(format), kMaxBackOffDoublings);
  Delay(RealSeconds(static_cast<float>(seconds)), [this, format] { Network().Load(format); });
}

void MaxAdController::EndAd(AdFormat format, ShowResultADS result) {
  const bool isRewardedAd = format == AdFormat::Rewarded;
  Network().Load(format);
  // The sound comes back before the reward is paid, so that the reward popup is heard.
  AudioManager::Mute(false);
  if (isRewardedAd) isRewaded = false;
  // The stored callback is emptied before it runs, so it can ask for another ad without that
  // request's callback being wiped.
  std::exchange(isRewardedAd ? rewardAdCallback : interstitialAdCallback, {})(result);
  if (isRewardedAd && result == ShowResultADS::Finished) SavePart<UserAdData>().AccumulateAdWatched();
}

}  // namespace qm
