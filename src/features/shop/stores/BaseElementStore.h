#pragma once

#include <optional>

#include "data/shop/stores/StoreData.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class Text;

/// "UI/Store/ElementStore": one slot of a store, bought once until the store's stock is renewed.
class BaseElementStore final : public Component {
 public:
  /// Hides the slot when it has nothing to offer.
  void Load(const StoreData& data, int slotIndex);
  /// The same for that offer of the slot.
  void LoadOffer(const StoreData& data, int slotIndex, std::optional<StoreOffer> slotOffer);

  void OnCreate() override;

  /// Runs when a tap finds that the store's stock was renewed since the slot was shown, and buys nothing.
  Callback<> onStockRenewed;

 private:
  void ClickBtBuy();
  void Buy();
  void ReloadState(bool soldOut);

  const StoreData* store = nullptr;
  int index = 0;
  /// As the slot shows it.
  std::optional<StoreOffer> shown;
  Ref<Button> btBuy;
  Ref<Node> groupContent, objSoldOut, objSale;
  Ref<CellReward> cellReward;
  Ref<Text> txSale, txPrice;
  Ref<Image> icPrice;
  FIELDS(btBuy, groupContent, objSoldOut, objSale, cellReward, txSale, txPrice, icPrice)
};

}  // namespace qm
