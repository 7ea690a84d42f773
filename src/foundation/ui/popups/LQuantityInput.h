/*
 * Declares a quantity prompt that keeps the item, the limit, the current count and the callback
 * from `Open` until the player confirms.
 */
#pragma once

#include "data/enums/ItemType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Slider;
class Text;

/// Asks how many of an item to use.
class LQuantityInput : public BaseUI {
 public:
  /// The answer may be 0.
  virtual void Open(ItemType itemType, int maxUse, Callback<ItemType, int> actionConfirm);
  void OnCreate() override;

 protected:
  // Takes the number as given, without clamping, so callers must keep it from 0 to `maxUse`.
  void SetQuantity(int quantity);

 private:
  void ClickBtConfirm();

  ItemType itemType = ItemType::NONE;
  int maxUse = 0;
  int curUse = 0;
  Callback<ItemType, int> actionConfirm;
  Ref<CellReward> cellReward;
  Ref<Text> txName, txQuantity;
  Ref<Button> btMinus, btMin, btPlus, btMax, btConfirm;
  Ref<Slider> slider;
  FIELDS(cellReward, txName, txQuantity, btMinus, btMin, btPlus, btMax, btConfirm, slider)
};

}  // namespace qm
