#pragma once

#include <vector>

#include "data/events/legion_war/EventLegionWarData.h"
#include "data/items/RewardState.h"
#include "engine/core/Signal.h"
#include "engine/scene/Prefab.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class LEventLegionWar;
class Text;

/// One reward of the pool, as a legion may pick it.
class ElementLegionRoundReward final : public Component {
 public:
  enum class State { NONE_LEFT, PICKABLE, LOCKED };

  void OnCreate() override;
  void Load(bool forAngel, int rewardIndex, Callback<int> onPick);
  void SetHighlight(bool isOn);
  int Index() const { return index; }

 private:
  void OnClick();

  bool isAngel = false;
  int index = 0;
  State state = State::NONE_LEFT;
  Callback<int> callback;

  Ref<Button> buttonComponent;
  Ref<CellReward> cellReward;
  Ref<Text> txNote;
  Ref<Node> objHighlight, objLock, objCompleted;
  FIELDS(buttonComponent, cellReward, txNote, objHighlight, objLock, objCompleted)
};

/// The pool of round rewards, from which one legion picks what it pays when it falls.
class PopupLegionRoundRewards final : public BaseUI {
 public:
  void OnCreate() override;
  void Back() override { Hide(); }
  void SetController(LEventLegionWar& screen) { eventController = &screen; }
  void Open(bool forAngel);

 private:
  void Highlight(int pick);
  void ClickBtConfirm();

  bool isAngel = false;
  int rewardIndex = -1;
  LEventLegionWar* eventController = nullptr;
  std::vector<ElementLegionRoundReward*> elements;

  Ref<Button> btConfirm;
  Prefab elementPrefab;
  Ref<Node> groupElements;
  FIELDS(btConfirm, elementPrefab, groupElements)
};

/// A reward for a number of attacks in this run; they are claimed in order.
class ElementLegionAccumulateReward final : public Component {
 public:
  void OnCreate() override;
  void Initialize(int milestone);
  void Refresh();

 private:
  void OnClick();

  int index = 0;
  const EventAccumulateRewardData* data = nullptr;
  RewardState state = RewardState::LOCKED;

  Ref<Button> buttonComponent;
  Ref<CellReward> cellRewarwd;
  Ref<Text> txRequire;
  Ref<Node> objNotify, objClaimed;
  FIELDS(buttonComponent, cellRewarwd, txRequire, objNotify, objClaimed)
};

}  // namespace qm
