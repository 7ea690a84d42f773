#pragma once

#include <vector>

#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Text;
struct LevelUpData;

/// Celebrates a new account level. The number and the rewards appear once the board has sprung open.
class LLevelUp final : public BaseUI {
 public:
  void Open(const LevelUpData& data);
  void OnAnimationDone() override;
  void OnCreate() override;

 private:
  Ref<Button> btnBackground;
  Ref<Text> txLevel;
  Ref<Node> groupCells;
  std::vector<Ref<CellReward>> cells;
  FIELDS(btnBackground, txLevel, groupCells, cells)
};

}  // namespace qm
