#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class Text;
struct StoreData;

/// "UI/Store/ElementStore": one slot of a store, bought once until the store's stock is renewed.
class BaseElementStore final : public Component {
 public:
  /// Hides the slot when it has nothing to offer.
  void Load(const StoreData& data, int slotIndex);

  void OnCreate() override;

 private:
  void ClickBtBuy();
  void Buy();
  void ReloadState(bool soldOut);

  const StoreData* store = nullptr;
  int index = 0;
  Ref<Button> btBuy;
  Ref<Node> groupContent, objSoldOut, objSale;
  Ref<CellReward> cellReward;
  Ref<Text> txSale, txPrice;
  Ref<Image> icPrice;
  FIELDS(btBuy, groupContent, objSoldOut, objSale, cellReward, txSale, txPrice, icPrice)
};

}  // namespace qm
