#pragma once

#include "engine/ui/Button.h"

namespace qm {

class ToggleGroup;

/// A switch, a check box or a tab. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Pressable {
 public:
  bool IsOn() const { return isOn; }
  /// Tells the listeners if that is a change.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);
  void OnChanged(Owner owner, std::function<void(bool)> action);

  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> onValueChanged;

  void OnShow() override;

 private:
  void Set(bool value, bool notifies);
  void ShowState();
  ToggleGroup* Group() const;

  /// Children named "whenOn" and "whenOff" are shown in that state only.
  bool isOn = false;

  FIELDS(isOn)
};

/// Keeps at most one of the toggles below it on, and a tap never switches that one off.
class ToggleGroup final : public Component {
 public:
  /// In the order of the tree, hidden ones too.
  std::vector<Toggle*> Toggles() const;
  /// -1 if none is on.
  int Selected() const;
  /// Tells the listeners of `onSelected` even if that toggle was on already.
  void Select(int index);

  Signal<int> onSelected;
};

}  // namespace qm
