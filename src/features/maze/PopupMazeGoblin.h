#pragma once

#include <vector>

#include "data/maze_conquest/maze/MazeBlockData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Text;

/// One of the goblin's offers.
class CellMazeGoblin final : public Component {
 public:
  void OnCreate() override;
  void Load(int blockIndex, int position);

 private:
  void Purchase();

  int block = -1;
  int offer = -1;
  Ref<CellReward> cellReward;
  Ref<Button> btPurchase;
  Ref<Text> txName, txPrice;
  Ref<Node> objPurchased;
  FIELDS(cellReward, btPurchase, txName, txPrice, objPurchased)
};

/// The goblin merchant's four offers for gems. He stays for further purchases.
class PopupMazeGoblin final : public BaseUI {
 public:
  void Open(int blockIndex);

 private:
  std::vector<Ref<CellMazeGoblin>> cells;
  FIELDS(cells)
};

}  // namespace qm
