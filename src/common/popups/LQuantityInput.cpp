/*
 * Lets the player pick how many of an item to use and passes the type and number to the caller's
 * action on confirming.
 */
#include "common/popups/LQuantityInput.h"

#include "common/cells/CellReward.h"
#include "common/widgets/QuantityPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(LQuantityInput)

void LQuantityInput::OnCreate() { btConfirm->OnClick(this, &LQuantityInput::ClickBtConfirm); }

void LQuantityInput::Open(ItemType type, int maxUse, Callback<ItemType, int> onConfirm) {
  itemType = type;
  actionConfirm = std::move(onConfirm);
  const RewardData item(itemType, maxUse);
  cellReward->Load(item);
  // The reward is built with `maxUse` as its count, which is not the number picked, so it is
  // hidden.
  cellReward->txQuantity->Hide();
  txName->SetText(item.GetTitle());
  picker->Load(0, maxUse);
  Show();
}

// Call it after `Open`, which loads the picker anew.
void LQuantityInput::SetQuantity(int quantity) { picker->SetQuantity(quantity); }

void LQuantityInput::ClickBtConfirm() {
  Close();
  // The picker never goes beyond the int that `Open` was given.
  actionConfirm(itemType, static_cast<int>(picker->Quantity()));
}

}  // namespace qm
