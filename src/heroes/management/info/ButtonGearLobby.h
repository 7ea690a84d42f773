#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/GearSlotType.h"

namespace qm {

class Button;
class CellGear;
class Image;
struct BattleGearData;

/// One of a hero's six gear slots.
class ButtonGearLobby final : public Component {
 public:
  void Init(GearSlotType slot, Callback<GearSlotType> clickAction);
  /// Null for an empty slot.
  void Load(const BattleGearData* gear);
  void SetNotify(bool isOn);
  bool HoldsGear() const;

  GearSlotType slotType = GearSlotType::Weapon;

 private:
  Ref<Button> button;
  Ref<Image> icSlot;
  Ref<CellGear> cellGear;
  Ref<Node> objCanEquip;
  FIELDS(button, icSlot, cellGear, objCanEquip)
};

}  // namespace qm
