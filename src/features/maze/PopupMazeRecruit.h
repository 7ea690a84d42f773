#pragma once

#include <vector>

#include "data/stats/BattleHeroData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class Text;
struct HeroDataModel;

/// One wandering hero who offers to join.
class CellMazeRecruit final : public Component {
 public:
  void OnCreate() override;
  void Load(int position, const HeroDataModel& hero, Callback<int> select);
  void Highlight(bool isOn);

 private:
  Ref<Button> button, btInfo;
  Ref<CellHero> cellHero;
  Ref<Text> txPower;
  Ref<Node> highlight;
  int index = 0;
  BattleHeroData battleData;
  Callback<int> selectAction;
  FIELDS(button, btInfo, cellHero, txPower, highlight)
};

/// The recruit block's three heroes; one joins the maze team until the cycle ends.
class PopupMazeRecruit final : public BaseUI {
 public:
  void OnCreate() override;
  /// Told the chosen hero's position.
  void Open(int blockIndex, Callback<int> choice);

 private:
  void Select(int position);
  void Confirm();

  int heroIndex = -1;
  Callback<int> choiceAction;
  Ref<Button> btConfirm;
  std::vector<Ref<CellMazeRecruit>> cells;
  FIELDS(btConfirm, cells)
};

}  // namespace qm
