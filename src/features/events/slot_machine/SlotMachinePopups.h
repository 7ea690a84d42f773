#pragma once

#include <vector>

#include "data/events/slot_machine/EventSlotMachineData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class LEventSlotMachine;
class PopupSlotMachineStarRewards;
class Text;

/// How many stars each line of the reels earns.
class PopupSlotMachineSpinRewards final : public BaseUI {
 public:
  void OnCreate() override;
  void Back() override { Hide(); }
  void Initialize() override;

 private:
  Ref<Button> btConfirm;
  std::vector<Ref<Text>> starTexts;  ///< From the first line that wins on.
  FIELDS(btConfirm, starTexts)
};

/// One star reward: its price in stars, and how many claims are left in this run.
class ElementSlotMachineStarReward final : public Component {
 public:
  void OnCreate() override;
  void Initialize(PopupSlotMachineStarRewards& popup, int rewardIndex);
  bool IsInitialized() const { return requirementData != nullptr; }
  void RefreshState();

 private:
  void ClickBtClaim();

  int index = 0;
  const SlotMachineStarReward* requirementData = nullptr;
  PopupSlotMachineStarRewards* popupController = nullptr;

  Ref<Text> txLimit, txPrice;
  Ref<CellReward> cellReward;
  Ref<Button> btClaim;
  Ref<Node> objCompleted;
  FIELDS(txLimit, txPrice, cellReward, btClaim, objCompleted)
};

/// What the stars buy.
class PopupSlotMachineStarRewards final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Back() override { Hide(); }
  void SetController(LEventSlotMachine& machine) { eventController = &machine; }
  void RefreshStars();

 private:
  LEventSlotMachine* eventController = nullptr;

  Ref<Text> txStars;
  std::vector<Ref<ElementSlotMachineStarReward>> elements;
  FIELDS(txStars, elements)
};

}  // namespace qm
