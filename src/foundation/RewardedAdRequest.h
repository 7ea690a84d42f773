#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace qm {

/// Asks the ad service for a rewarded ad from a part of the game that does not see it:
/// `PostEvent(EventID::WatchRewardedAd, RewardedAdRequest{...})`. The input shield stands while the ad runs, a failure
/// shows the error toast, and only a finished ad calls `onFinished`.
struct RewardedAdRequest {
  std::string placement;
  int sourceId = 0;
  Callback<> onFinished;
};

}  // namespace qm
