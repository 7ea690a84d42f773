#pragma once

#include <vector>

#include "data/events/treasure_hunt/EventTreasureHuntData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Animator;
class Button;
class CellReward;
class Text;

/// One cell of the treasure board.
class ElementTreasureHunt final : public Component {
 public:
  static constexpr std::string_view ANIM_SHUFFLE = "cell-shuffle";
  static constexpr std::string_view ANIM_OPEN_NORMAL = "open-normal";
  static constexpr std::string_view ANIM_OPEN_ULTIMATE = "open-ultimate";

  void Initialize(int cell, Callback<int> onClick);
  void Reset();
  void SetReward(const RewardData& reward, bool isUltimateReward);
  void Shuffle();
  void Open(bool isUltimate);

 private:
  int index = 0;
  Callback<int> clickAction;

  Ref<Button> buttonComponent;
  Ref<CellReward> cellReward;
  Ref<Animator> anim;
  Ref<Node> objUltimate;
  FIELDS(buttonComponent, cellReward, anim, objUltimate)
};

/// A line of the board's reward list: a normal reward and how many cells hold it.
class ElementTreasureHuntRewardDescription final : public Component {
 public:
  void Load(const RewardData& reward, int quantity);

 private:
  Ref<CellReward> cellReward;
  Ref<Text> txRewardName, txQuantity;
  FIELDS(cellReward, txRewardName, txQuantity)
};

/// What a board holds: the ultimate rewards with their stock, and the normal rewards by kind.
class PopupTreasureHuntRewardList final : public BaseUI {
 public:
  void OnCreate() override;
  void Back() override { Hide(); }
  void Open(const EventTreasureHuntData& settings);

 private:
  Ref<Button> btConfirm;
  std::vector<Ref<CellReward>> ultimateRewardCells;
  std::vector<Ref<Text>> ultimateRewardLimitTexts;
  std::vector<Ref<ElementTreasureHuntRewardDescription>> elements;
  FIELDS(btConfirm, ultimateRewardCells, ultimateRewardLimitTexts, elements)
};

}  // namespace qm
