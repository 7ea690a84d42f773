#pragma once

#include <optional>
#include <vector>

#include "data/maze_conquest/labyrinth/LabyrinthStageData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class Text;

/// A labyrinth monster block's team, slot by slot, with what it has left of its hp and energy.
class PopupLabyrinthMonsterInfo final : public BaseUI {
 public:
  void OnCreate() override;
  /// The battle button shows only when `isBattle`.
  void Open(const LabyrinthMonsterData& data, bool isBattle, Callback<> actionBattle);

  Ref<Text> txName;
  Ref<Button> btBattle;
  /// By team slot.
  std::vector<Ref<CellHero>> cells;
  FIELDS(txName, btBattle, cells)

 private:
  void ClickBtBattle();
  void Fill(bool isBattle);

  std::optional<LabyrinthMonsterData> monsterData;
  Callback<> actionBattle;
};

}  // namespace qm
