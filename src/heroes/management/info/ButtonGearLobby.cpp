/*
 * Shows one gear slot as a button: Init ties it to a slot and a click handler, and Load then fills
 * or empties its cell whenever the worn gear changes.
 */
#include "heroes/management/info/ButtonGearLobby.h"

#include "common/cells/CellGear.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/stats/BattleGearData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/enums/HandNavigationType.h"

namespace qm {

REGISTER(ButtonGearLobby)

void ButtonGearLobby::Init(GearSlotType slot, Callback<GearSlotType> clickAction) {
  slotType = slot;
  icSlot->SetPicture(StaticTable<StaticGearData>().GetSlotData(slot)->iconSlot);
  button->OnClick(this, [this, clickAction = std::move(clickAction)] {
    clickAction(slotType);
    // HoldsGear is asked after the handler has run, so the tutorial's hand moves on if the slot
    // still shows gear then.
    if (HoldsGear()) HandNavigation::NextIf(HandNavigationType::GearInfo);
  });
}

void ButtonGearLobby::Load(const BattleGearData* gear) {
  cellGear->Load(gear ? std::optional(CellGearData(*gear)) : std::nullopt, false);
}

void ButtonGearLobby::SetNotify(bool isOn) { objCanEquip->SetActive(isOn); }

bool ButtonGearLobby::HoldsGear() const { return cellGear->IsActive(); }

}  // namespace qm
