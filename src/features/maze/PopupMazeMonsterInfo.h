#pragma once

#include <vector>

#include "data/maze_conquest/maze/MazeBlockData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class Image;
class Text;

/// Shows a block type's name, description and icon.
void LoadBlockDetail(MazeBlockType type, Text& name, Text& description, Image& icon);

/// A monster block's team, slot by slot, with what it has left of its hp and energy.
class PopupMazeMonsterInfo final : public BaseUI {
 public:
  void OnCreate() override;
  /// The battle button shows only when `isBattle`.
  void Open(const MazeBlockData& block, bool isBattle, Callback<> actionBattle);

 private:
  void Fill(const MazeBlockData& block, bool isBattle);

  Callback<> battleAction;
  Ref<Text> txName, txDescription;
  Ref<Image> icon;
  Ref<Button> btBattle;
  /// By team slot.
  std::vector<Ref<CellHero>> cells;
  FIELDS(txName, txDescription, icon, btBattle, cells)
};

}  // namespace qm
