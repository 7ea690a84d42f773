#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qm {

class Image;

class Slider final : public Widget, public PointerHandler, public DragHandler {
 public:
  float Value() const { return value; }
  /// Clamped to the range. Tells the listeners if that is a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// Brings the value into the range without telling anyone.
  void SetRange(float min, float max);
  void OnChanged(Owner owner, std::function<void(float)> action);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool IsDrawnGrey() const override { return grey || !interactable; }

  Signal<float> onValueChanged;

 protected:
  void ArrangeContent(const Rect& area) override;

 private:
  float Travel() const;
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> sliderFill;
  Ref<Widget> sliderHandle;

  FIELDS(value, minValue, maxValue, wholeNumbers, sliderFill, sliderHandle)
};

}  // namespace qm
