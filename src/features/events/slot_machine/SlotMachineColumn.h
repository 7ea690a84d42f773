#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Animator;
class Image;
class LEventSlotMachine;

/// One icon cell of a reel.
class SlotMachineItem final : public Component {
 public:
  /// Shows the picture without taking it as the cell's icon.
  void SetIcon(const Picture& sprite);
  void SetItem(const Picture& icon, int id);
  int IconIndex() const { return iconIndex; }
  void ShowIconImage();

 private:
  int iconIndex = 0;

  Ref<Image> imgIcon;
  FIELDS(imgIcon)
};

/// One reel: its clip scrolls the cells, and the clip's events say when to show which icons.
class SlotMachineColumn final : public Component {
 public:
  static constexpr std::string_view animStateIdle = "Idle";
  static constexpr std::string_view animStateSpin = "Spin";

  void OnCreate() override;
  void SetMachine(LEventSlotMachine& owner) { machine = &owner; }
  /// Turns the reel until its clip comes to rest on `idsToShow`, top to bottom.
  void StartRun(const std::vector<int>& idsToShow);
  /// Rests on `idsToShow`, top to bottom.
  void ShowAtRest(const std::vector<int>& idsToShow);
  void FirstRandomItem();

 private:
  void OnClipEvent(const std::string& event);
  void OnStartSpin();
  void OnChangeIconRandom(int index);
  void OnChangeRealIcon(int index);
  void OnSpinDone();
  SlotMachineItem& CellAt(int index);
  void ShowRandomIcon(SlotMachineItem& cell);
  void SetRandomItem(SlotMachineItem& cell);

  std::vector<int> ids;
  LEventSlotMachine* machine = nullptr;

  Ref<Animator> anim;
  std::vector<Ref<SlotMachineItem>> items, itemClones;
  FIELDS(anim, items, itemClones)
};

}  // namespace qm
