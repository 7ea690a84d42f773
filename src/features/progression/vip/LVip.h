#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class BoxVipProgression;
class BoxVipReward;
class Button;
class Image;
class Text;
class VipBenefits;

/// Pages through the VIP levels with their privileges, free rewards and packages.
class LVip final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ClickBtPrev();
  void ClickBtNext();
  void ShowLevel(int level);

  int showingVipId = 0;

  Ref<Image> icBadge;
  Ref<Text> txLevel;
  Ref<Button> btPrev, btNext;
  Ref<BoxVipProgression> boxProgression;
  Ref<BoxVipReward> rewardFree, rewardPaid;
  Ref<VipBenefits> benefits;
  FIELDS(icBadge, txLevel, btPrev, btNext, boxProgression, rewardFree, rewardPaid, benefits)
};

}  // namespace qm
