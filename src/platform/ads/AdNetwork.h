#pragma once

#include <string_view>

#include "engine/core/Signal.h"

namespace qm {

enum class AdFormat { Interstitial, Rewarded };
enum class AdNotice { Loaded, LoadFailed, DisplayFailed, RewardEarned, Closed };

/// Supplies full-screen ads, one of each format at a time. A shown ad ends with `Closed` or `DisplayFailed`.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, std::string_view placement) = 0;

  Callback<AdFormat, AdNotice> onNotice;
  /// What one impression has earned, in US dollars.
  Callback<double> onRevenue;
};

}  // namespace qm
