/*
 * Turns a pointer position into a value, and the value into a fill and a handle position.
 * SetValueWithoutNotify rounds, clamps and shows it; SetValue adds the signal.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace qm {

REGISTER(Slider)
REGISTER_ELEMENT(slider, Slider)

void Slider::SetValue(float newValue) {
  const float old = value;
  SetValueWithoutNotify(newValue);
  // Compares after clamping, so dragging on past an end does not signal again.
  if (value != old) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  // std::clamp needs its ends in order, so a maximum below the minimum is raised to it.
  maxValue = std::max(min, max);
  SetValueWithoutNotify(value);
}

void Slider::OnChanged(Owner owner, std::function<void(float)> action) {
  onValueChanged.Connect({owner, std::move(action)});
}

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
  // With a range of 0 to 10 and a travel of 200, a pointer 50 right of the middle gives 7.5.
  SetValue(Lerp(minValue, maxValue, InverseLerp(-Travel() / 2, Travel() / 2, FromScreen(event.position).x)));
}

void Slider::ArrangeContent(const Rect& area) {
  Widget::ArrangeContent(area);
  ShowValue();
}

float Slider::Travel() const { return Bounds().Width() - sliderHandle->Bounds().Width(); }

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, value);
  sliderFill->fillAmount = share;
  sliderHandle->SetOffset({(share - 0.5f) * Travel(), 0});
}

}  // namespace qm
