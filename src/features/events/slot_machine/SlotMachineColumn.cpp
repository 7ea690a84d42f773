/*
 * Drives one reel of the slot machine by answering the events of its animation clip. StartRun
 * stores the final icons and plays the spin; the clip's events then blur the cells with random
 * pictures, put the stored icons in place and report the stop to the machine. SetMachine must run
 * before any icon is chosen, since all pictures come from there.
 */
#include "features/events/slot_machine/SlotMachineColumn.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "features/events/slot_machine/LEventSlotMachine.h"

namespace qm {

REGISTER(SlotMachineItem)
REGISTER(SlotMachineColumn)

void SlotMachineItem::SetIcon(const Picture& sprite) {
  imgIcon->SetPicture(sprite);
  imgIcon->SetActive(true);
}

void SlotMachineItem::SetItem(const Picture& icon, int id) {
  iconIndex = id;
  SetIcon(icon);
}

void SlotMachineItem::ShowIconImage() { imgIcon->SetActive(true); }

void SlotMachineColumn::OnCreate() {
  anim->onEvent.Connect(this, [this](const std::string& event) { OnClipEvent(event); });
}

void SlotMachineColumn::StartRun(const std::vector<int>& idsToShow) {
  // An empty list keeps the icons of the previous run.
  if (!idsToShow.empty()) ids = idsToShow;
  anim->Play(animStateSpin, machine->speed);
}

void SlotMachineColumn::ShowAtRest(const std::vector<int>& idsToShow) {
  ids = idsToShow;
  anim->Play(animStateIdle);
  // Applies the icons directly, without waiting for a clip event.
  OnChangeRealIcon(-1);
}

void SlotMachineColumn::FirstRandomItem() {
  for (SlotMachineItem* cell : items) SetRandomItem(*cell);
  for (SlotMachineItem* cell : itemClones) SetRandomItem(*cell);
}

/// The clips name a handler and perhaps its cell: "OnChangeRealIcon -1".
void SlotMachineColumn::OnClipEvent(const std::string& event) {
  const std::vector<std::string_view> words = Split(event, " ");
  // A missing or unreadable number becomes -1, which the handlers take as the whole reel.
  const int index = words.size() > 1 ? static_cast<int>(ParseInteger(words[1]).value_or(-1)) : -1;
  if (words[0] == "OnStartSpin") return OnStartSpin();
  if (words[0] == "OnChangeIconRandom") return OnChangeIconRandom(index);
  if (words[0] == "OnChangeRealIcon") return OnChangeRealIcon(index);
  if (words[0] == "OnSpinDone") return OnSpinDone();
}

void SlotMachineColumn::OnStartSpin() {
  for (SlotMachineItem* cell : items) cell->ShowIconImage();
}

void SlotMachineColumn::OnChangeIconRandom(int index) {
  if (index >= 0) return ShowRandomIcon(CellAt(index));
  // Only the pictures change here; the cells keep their icon ids, which lets OnChangeRealIcon
  // restore the clones later.
  for (SlotMachineItem* cell : itemClones) ShowRandomIcon(*cell);
  for (SlotMachineItem* cell : items) ShowRandomIcon(*cell);
}

void SlotMachineColumn::OnChangeRealIcon(int index) {
  const auto showReal = [this](int row) {
    // Rows beyond the stored ids are left unchanged.
    if (HasIndex(ids, row)) items[row]->SetItem(machine->sprIcons[ids[row]], ids[row]);
  };
  // An index past the main cells means a clone, which has no place in the result and gets a random
  // icon of its own.
  if (index >= Count(items)) return SetRandomItem(CellAt(index));
  if (index >= 0) return showReal(index);
  for (SlotMachineItem* cell : itemClones) cell->SetIcon(machine->sprIcons[cell->IconIndex()]);
  for (int row = 0; row < Count(items); ++row) showReal(row);
}

void SlotMachineColumn::OnSpinDone() { machine->OnColumnSpinDone(); }

SlotMachineItem& SlotMachineColumn::CellAt(int index) {
  // Indices run through the main cells and on into the clones: with 3 main cells, index 4 is clone
  // 1. An index past both lists fails in at().
  return index < Count(items) ? *items[index] : *itemClones.at(index - Count(items));
}

void SlotMachineColumn::ShowRandomIcon(SlotMachineItem& cell) { cell.SetIcon(machine->GetRandomIcon()); }

void SlotMachineColumn::SetRandomItem(SlotMachineItem& cell) {
  const int icon = Random::Range(0, Count(machine->sprIcons));
  // Sets picture and id together, so the cell can later be restored from its id.
  cell.SetItem(machine->sprIcons[icon], icon);
}

}  // namespace qm
