#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Text;
struct VipData;

/// A VIP level's free reward, or its package for crystals.
class BoxVipReward final : public Component {
 public:
  void OnCreate() override;
  /// Hides the box if the level has no such rewards.
  void Load(int vipLevel, bool isFreeReward);

 private:
  void ReloadRewards();
  void ClickBtClaim();
  void ClickBtPurchase();
  void MarkClaimed(int vipLevel);

  const VipData* vipData = nullptr;
  bool isFree = true;

  Ref<Text> txSaleOff, txValue, txPrice;
  Ref<Button> btClaim, btPurchase;
  Ref<Node> objNotifyClaim, objSoldOut;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(txSaleOff, txValue, txPrice, btClaim, btPurchase, objNotifyClaim, objSoldOut, cellRewards)
};

}  // namespace qm
