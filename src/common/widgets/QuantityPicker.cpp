/*
 * Lets the player choose an amount by buttons or an optional slider. Every change goes through
 * `SetQuantity`, which clamps it and updates slider and text.
 */
#include "common/widgets/QuantityPicker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(QuantityPicker)

void QuantityPicker::OnCreate() {
  btMinus->OnClick(this, &QuantityPicker::ClickBtMinus);
  btMin->OnClick(this, &QuantityPicker::ClickBtMin);
  btPlus->OnClick(this, &QuantityPicker::ClickBtPlus);
  btMax->OnClick(this, &QuantityPicker::ClickBtMax);
  if (slider) slider->OnChanged(this, [this](float value) { OnSliderChangedValue(value); });
}

// Stops at 1: 2 becomes 1, while 1 and 0 stay.
void QuantityPicker::ClickBtMinus() { SetQuantity(curUse > 1 ? curUse - 1 : curUse); }

void QuantityPicker::ClickBtMin() { SetQuantity(minUse); }

void QuantityPicker::ClickBtPlus() { SetQuantity(curUse + 1); }

void QuantityPicker::ClickBtMax() { SetQuantity(maxUse); }

// Drops the fraction: 3.9 gives 3.
void QuantityPicker::OnSliderChangedValue(float value) { SetQuantity(static_cast<std::int64_t>(value)); }

void QuantityPicker::Load(std::int64_t chosen, std::int64_t most) {
  // Never negative, since `std::clamp` needs its upper bound at or above 0.
  maxUse = std::max<std::int64_t>(most, 0);
  if (slider) slider->SetRange(0, static_cast<float>(maxUse));
  SetQuantity(chosen);
}

void QuantityPicker::SetQuantity(std::int64_t quantity) {
  curUse = std::clamp<std::int64_t>(quantity, 0, maxUse);
  // Notifying would call back here with a float, which cannot hold every large amount: 16777217
  // would return as 16777216.
  if (slider) slider->SetValueWithoutNotify(static_cast<float>(curUse));
  txQuantity->SetText(Extensions::ToStringNumberShort(static_cast<double>(curUse)));
}

}  // namespace qm
