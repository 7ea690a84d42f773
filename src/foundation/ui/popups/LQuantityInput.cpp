/*
 * Lets the player pick a number from 0 to `maxUse` by buttons or slider, and hands it to a
 * callback on confirmation. Changes go through `SetQuantity`, which keeps count, slider and label
 * in step.
 */
#include "foundation/ui/popups/LQuantityInput.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/ui/cells/CellReward.h"

namespace qm {

REGISTER(LQuantityInput)

void LQuantityInput::OnCreate() {
  btMinus->OnClick(this, [this] { SetQuantity(curUse > 1 ? curUse - 1 : curUse); });
  btMin->OnClick(this, [this] { SetQuantity(0); });
  btPlus->OnClick(this, [this] { SetQuantity(std::min(curUse + 1, maxUse)); });
  btMax->OnClick(this, [this] { SetQuantity(maxUse); });
  btConfirm->OnClick(this, &LQuantityInput::ClickBtConfirm);
  // The slider gives fractions, which are cut down: 2.9 counts as 2.
  slider->OnChanged(this, [this](float value) { SetQuantity(std::min(TruncateToInt(value), maxUse)); });
}

void LQuantityInput::Open(ItemType type, int available, Callback<ItemType, int> onConfirm) {
  itemType = type;
  // A negative stock counts as none, which leaves 0 as the only answer.
  maxUse = std::max(available, 0);
  actionConfirm = std::move(onConfirm);
  const RewardData item(itemType, maxUse);
  cellReward->Load(item);
  cellReward->txQuantity->Hide();
  txName->SetText(item.GetTitle());
  slider->SetRange(0, static_cast<float>(maxUse));
  SetQuantity(0);
  Show();
}

void LQuantityInput::SetQuantity(int quantity) {
  curUse = quantity;
  // Setting the value with notice would call the slider's handler, which leads back here.
  slider->SetValueWithoutNotify(static_cast<float>(curUse));
  txQuantity->SetText(Extensions::ToStringNumberShort(curUse));
}

void LQuantityInput::ClickBtConfirm() {
  // Closed before the answer goes out, so that the callback may open another screen on top.
  Close();
  actionConfirm(itemType, curUse);
}

}  // namespace qm
