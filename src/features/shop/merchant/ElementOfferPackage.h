/*
 * Declares a card that shows one package and sells it; Initialize has to come before the first
 * click, because the click handler reads the stored package.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class OfferPackageData;
class Text;

/// "UI/Merchant/ElementOfferPackage": the card of one package that is sold for crystals.
class ElementOfferPackage final : public Component {
 public:
  void Initialize(const OfferPackageData& package);
  void CheckPurchase();

  void OnCreate() override;
  void OnShow() override;

 private:
  void OnClick();
  void OnPurchased();

  // Not owned: the package passed to Initialize must outlive the card. It is null until then, and
  // CheckPurchase returns early on null.
  const OfferPackageData* packageData = nullptr;
  Ref<Node> groupAvailable, groupSale, groupRewardTop;
  Ref<Button> btBuy;
  Ref<Text> txName, txSale, txLimit, txCrystal;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(groupAvailable, groupSale, groupRewardTop, btBuy, txName, txSale, txLimit, txCrystal, cellRewards)
};

}  // namespace qm
