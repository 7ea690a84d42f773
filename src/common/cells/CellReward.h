#pragma once

#include <optional>
#include <string_view>

#include "data/items/RewardData.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellGear;
class CellHero;
class CellHeroFragment;
class Image;
class Text;

/// Any reward or cost with its count; a tap tells what it is. "UI/Cells/CellReward", at any `size`: it is drawn
/// at 104 and scaled, so that the hero, gear and fragment cells inside keep their proportions.
class CellReward final : public Component {
 public:
  /// The first cells show the rewards in order, and the others are hidden.
  static void LoadAll(const std::vector<Ref<CellReward>>& cells, const std::vector<RewardData>& rewards);

  /// None hides the cell.
  void Load(std::optional<RewardData> reward, bool isClickable = true);
  void SetNotify(bool isOn) { objNotify->SetActive(isOn); }
  void SetTick(bool isOn) { objTick->SetActive(isOn); }
  void OnClick();
  void OnCreate() override;

  std::optional<RewardData> rewardData;
  Ref<Button> buttonComponent;
  Ref<Text> txQuantity, txNote;
  Ref<Node> objTick, objNotify;
  Ref<Image> icItem;
  /// Made the first time that the cell shows a reward of their kind, and then kept.
  Ref<CellHero> cellHero;
  Ref<CellHeroFragment> cellHeroFragment;
  Ref<CellGear> cellGear;

 private:
  void ShowPicture(const RewardData& reward);
  void CheckNote();
  /// Shows or hides the cell of a kind of reward, making it first if it is to be shown.
  template <class Cell>
  void ShowCell(Ref<Cell>& cell, std::string_view path, std::string_view name, bool isShown);

  Ref<Node> groupCells;

  FIELDS(buttonComponent, txQuantity, txNote, objTick, objNotify, icItem, groupCells)
};

}  // namespace qm
