#pragma once

#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class Text;
class VipBadge;
class VipBenefits;

/// Announces the VIP level that was reached. It cannot be closed until its privileges have faded in.
class LVipLevelUp final : public BaseUI {
 public:
  void Open(Callback<> onClosed);
  void Back() override;
  void Close() override;

 private:
  Routine Reveal();

  Callback<> callback;

  Ref<Button> btBackground;
  Ref<Image> icBadge;
  Ref<Text> txVipLevel;
  Ref<VipBadge> vipPrev, vipCurrent;
  Ref<VipBenefits> objBenefits;
  Ref<Node> objLevels, objHint;
  FIELDS(btBackground, icBadge, txVipLevel, vipPrev, vipCurrent, objBenefits, objLevels, objHint)
};

}  // namespace qm
