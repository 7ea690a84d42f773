#pragma once

#include "features/shop/ads/MediationAds.h"
#include "platform/ads/AdNetwork.h"

namespace qm {

/// Keeps one ad of each format loaded from the `AdNetwork`, and turns its notices into one result a request.
class MaxAdController final : public MediationAds {
 public:
  void ShowInterstitialAd(std::string_view placement, int sourceId, Callback<ShowResultADS> callback) override;
  /// Finishes at once for a VIP who is spared ads. An interstitial stands in if no rewarded ad is loaded.
  void ShowRewardedVideoAd(std::string_view placement, int sourceId, Callback<ShowResultADS> callback) override;

  void OnCreate() override { GetNode().KeepAcrossScenes(); }
  void OnFirstFrame() override { Network(); }

 private:
  /// Connected on first use.
  AdNetwork& Network();
  void OnNotice(AdFormat format, AdNotice notice);
  void RetryLoad(AdFormat format);
  void EndAd(AdFormat format, ShowResultADS result);
  int& RetryAttempt(AdFormat format) { return format == AdFormat::Rewarded ? retryAttemptReward : retryAttemptInter; }

  Callback<ShowResultADS> interstitialAdCallback, rewardAdCallback;
  bool isRewaded = false;
  int retryAttemptInter = 0;
  int retryAttemptReward = 0;
};

}  // namespace qm
