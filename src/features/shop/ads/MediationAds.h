#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "foundation/Singleton.h"

namespace qm {

enum class ShowResultADS { Failed, Skipped, Finished };

/// Where every feature asks for an ad. The placement tells analytics who asked, and the source id is a detail of that.
/// The callback is called once, perhaps before the request returns.
class MediationAds : public Singleton<MediationAds> {
 public:
  virtual void ShowInterstitialAd(std::string_view /*placement*/, int /*sourceId*/, Callback<ShowResultADS>) {}
  virtual void ShowRewardedVideoAd(std::string_view /*placement*/, int /*sourceId*/, Callback<ShowResultADS>) {}

  /// A rewarded ad behind the input shield: `onFinished` pays for it, and a failure shows the error toast.
  static void WatchForReward(std::string_view placement, int sourceId, Callback<> onFinished);
};

}  // namespace qm
