/*
 * Switches a toggle on or off, shows its state through named children, and keeps the others of its
 * group off. Taps and both setters meet in `Set`, which tells listeners only when asked to. A
 * group stores no selection: it looks its toggles up in the tree each time.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Toggle)
REGISTER(ToggleGroup)
REGISTER_ELEMENT(toggleArea, Toggle)
REGISTER_ELEMENT(tabs, Widget, ToggleGroup)

void Toggle::SetOn(bool value) { Set(value, true); }

void Toggle::SetOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::OnChanged(Owner owner, std::function<void(bool)> action) {
  onValueChanged.Connect({owner, std::move(action)});
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (isOn && Group()) return;
  PlaySound();
  SetOn(!isOn);
}

void Toggle::OnShow() {
  Pressable::OnShow();
  ShowState();
}

void Toggle::Set(bool value, bool notifies) {
  // Setting the present state again does nothing, so listeners hear of real changes only.
  if (std::exchange(isOn, value) == value) return;
  ShowState();
  ToggleGroup* group = value ? Group() : nullptr;
  const std::vector<Toggle*> members = group ? group->Toggles() : std::vector<Toggle*>();
  for (Toggle* member : members) {
    // Passing false looks up no group, so this goes one level deep. Tapping the third tab while
    // the first is on tells the first's listeners, then the third's, then `onSelected` with 2.
    if (member != this) member->Set(false, notifies);
  }
  if (!notifies) return;
  onValueChanged(value);
  if (group) group->onSelected(IndexOf(members, this));
}

void Toggle::ShowState() {
  for (const Widget* part : GetNode().GetAllInChildren<Widget>()) {
    if (part->Name() == "whenOn") part->GetNode().SetActive(isOn);
    if (part->Name() == "whenOff") part->GetNode().SetActive(!isOn);
  }
}

ToggleGroup* Toggle::Group() const { return GetNode().GetInParents<ToggleGroup>(); }

std::vector<Toggle*> ToggleGroup::Toggles() const { return GetNode().GetAllInChildren<Toggle>(); }

int ToggleGroup::Selected() const {
  const std::vector<Toggle*> toggles = Toggles();
  for (int index = 0; index < Count(toggles); ++index) {
    if (toggles[index]->IsOn()) return index;
  }
  return -1;
}

void ToggleGroup::Select(int index) {
  // `at` throws for an index out of range, -1 included.
  Toggle& toggle = *Toggles().at(index);
  toggle.IsOn() ? onSelected(index) : toggle.SetOn(true);
}

}  // namespace qm
