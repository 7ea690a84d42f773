#pragma once

#include "common/widgets/QuantityPicker.h"
#include "foundation/enums/ItemType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Text;

/// Asks how many of an item to use.
class LQuantityInput : public BaseUI {
 public:
  /// The answer may be 0.
  virtual void Open(ItemType itemType, int maxUse, Callback<ItemType, int> actionConfirm);
  void OnCreate() override;

 protected:
  /// Kept within 0 and the most that may be chosen.
  void SetQuantity(int quantity);

 private:
  void ClickBtConfirm();

  ItemType itemType = ItemType::NONE;
  Callback<ItemType, int> actionConfirm;
  Ref<CellReward> cellReward;
  Ref<Text> txName;
  Ref<QuantityPicker> picker;
  Ref<Button> btConfirm;
  FIELDS(cellReward, txName, picker, btConfirm)
};

}  // namespace qm
