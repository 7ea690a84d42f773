#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Button;
class Slider;
class Text;

/// Steps and a slider for choosing how many: "UI/Widgets/QuantityPicker".
class QuantityPicker final : public Component {
 public:
  void Load(std::int64_t chosen, std::int64_t most);
  void SetQuantity(std::int64_t quantity);
  std::int64_t Quantity() const { return curUse; }

  void OnCreate() override;

 private:
  /// Goes no lower than 1, unless it stands below already.
  void ClickBtMinus();
  void ClickBtMin();
  void ClickBtPlus();
  void ClickBtMax();
  void OnSliderChangedValue(float value);

  std::int64_t maxUse = 0;
  std::int64_t curUse = 0;

  int minUse = 0;
  Ref<Text> txQuantity;
  Ref<Button> btMinus, btMin, btPlus, btMax;
  OptionalRef<Slider> slider;
  FIELDS(minUse, txQuantity, btMinus, btMin, btPlus, btMax, slider)
};

}  // namespace qm
