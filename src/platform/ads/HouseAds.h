#pragma once

#include "platform/ads/AdNetwork.h"

namespace qm {

/// The ads of a build without an ad service: a short poster of the game itself, which is always at hand.
class HouseAds final : public AdNetwork {
 public:
  void Load(AdFormat format) override { onNotice(format, AdNotice::Loaded); }
  bool IsReady(AdFormat) const override { return true; }
  void Show(AdFormat format, std::string_view placement) override;
};

}  // namespace qm
