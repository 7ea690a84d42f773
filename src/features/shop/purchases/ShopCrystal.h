#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class Text;
struct CrystalPack;

class CardBuyCrystal final : public Component {
 public:
  void Initialize(int index);
  void SetPriceLabels();
  void CheckPurchased();

 private:
  const CrystalPack* pack = nullptr;
  Ref<Button> button;
  Ref<Text> txPrice, txBonus, txVipPoint, txCrystalReceive;
  Ref<Node> objBonus, objVip;
  FIELDS(button, txPrice, txBonus, txVipPoint, txCrystalReceive, objBonus, objVip)
};

/// "UI/Shop/ShopCrystal": the grid of the six packs, in the crystal shop and at the merchant's.
class ShopCrystal final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Reload();

  std::vector<Ref<CardBuyCrystal>> cards;
  FIELDS(cards)
};

}  // namespace qm
