#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class Text;

/// On the campaign view: how far the player is on the way to the hero promised for the end of the third map.
class BannerCampaignGift final : public BaseUI {
 public:
  /// Hides the banner once the gift is claimed, or before it is worth showing.
  void CheckActive();

  void OnCreate() override;
  void OnShow() override;

 private:
  Ref<Button> button;
  Ref<Text> txProgression;
  Ref<Image> imgBar;
  Ref<Node> objNotify;
  FIELDS(button, txProgression, imgBar, objNotify)
};

}  // namespace qm
