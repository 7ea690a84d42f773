#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class CellRewardCustomPick;
class CellRewardCustomPool;
class CustomPackageData;
class Node;
class ScrollView;
class Text;

/// By slot: the index of the picked reward in that slot's pool.
using CustomPicks = std::map<int, int>;

/// Whether the slot's pick names a reward of its pool.
bool HasPick(const CustomPackageData& package, const CustomPicks& picks, int slot);
/// The lowest slot of the package without such a pick.
std::optional<int> FirstSlotWithoutPick(const CustomPackageData& package, const CustomPicks& picks);

/// A reward cell that calls its action with its index; the player picks custom rewards with them.
class CellRewardCustom : public Component {
 public:
  void Initialize(int newIndex, Callback<int> action);
  /// Leaves the slot empty.
  void Reset();
  void LoadReward(const RewardData& reward);

  void OnCreate() override;

 protected:
  virtual void OnClick();

  int index = -1;
  Callback<int> clickAction;
  Ref<Button> buttonComponent;
  Ref<CellReward> cellReward;
  FIELDS(buttonComponent, cellReward)
};

/// One slot on the picker, lit while it is the one being picked for.
class CellRewardCustomPick final : public CellRewardCustom {
 public:
  void Highlight(bool isOn) { objHighlight->SetActive(isOn); }

 protected:
  void OnClick() override;

 private:
  Ref<Node> objHighlight;
  FIELDS(objHighlight)
};

/// One reward of the pool of the slot being picked for; ticked when picked.
class CellRewardCustomPool final : public CellRewardCustom {
 public:
  void Load(int newIndex, const RewardData& reward, Callback<int> action);
  void Highlight(bool isOn) { objTick->SetActive(isOn); }

 protected:
  void OnClick() override;

 private:
  Ref<Node> objTick;
  FIELDS(objTick)
};

/// "ui_package_custom": picks one reward for each slot of a custom package. Only Confirm hands the picks back.
class LCustomPackage final : public BaseUI {
 public:
  void Open(const CustomPackageData& package, int slot, CustomPicks picks, Callback<CustomPicks> onConfirm);

  void OnCreate() override;

 private:
  void Reload();
  void ReloadPicks();
  void ReloadPool();
  void ReloadTicks();
  void ReloadInfo();
  void ReloadButtons();
  bool HasPick(int slot) const;
  void SelectSlot(int slot);
  void ClickPool(int rewardIndex);
  void ClickBtNext();
  void ClickBtConfirm();

  const CustomPackageData* packageData = nullptr;
  int selectedIndex = 0;
  CustomPicks pickedData;
  Callback<CustomPicks> callbackConfirm;
  std::vector<RewardData> poolRewards;
  std::vector<Ref<CellRewardCustomPool>> poolCells;
  Ref<Button> btConfirm, btNext;
  Ref<Text> txPackageName, txNoteChoose, txItemName, txItemDescription;
  Ref<Node> groupInfo;
  Ref<ScrollView> scrollPool;
  std::vector<Ref<CellRewardCustomPick>> pickedCells;
  FIELDS(btConfirm, btNext, txPackageName, txNoteChoose, txItemName, txItemDescription, groupInfo, scrollPool,
         pickedCells)
};

}  // namespace qm
