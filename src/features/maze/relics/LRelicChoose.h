#pragma once

#include <vector>

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class RelicCard;

/// The offer of a cleared monster block: the player picks one relic. Only as many entries as there are cards can be
/// chosen, always the first ones.
class LRelicChoose final : public BaseUI {
 public:
  /// Opens the popup by its key. `confirmAction` is told the chosen position, or -1 when there was nothing to choose.
  static void Open(std::vector<RelicModelData> offer, Callback<int> confirmAction);

  void OnCreate() override;
  void Open(Callback<int> confirm, std::vector<RelicModelData> offer);
  void OnChooseRelic(int position);
  void Highlight();
  void ClickBtConfirm();

 private:
  int index = -1;
  std::vector<RelicModelData> relics;
  Callback<int> confirmAction;
  Ref<Button> btConfirm;
  std::vector<Ref<RelicCard>> cards;
  FIELDS(btConfirm, cards)
};

}  // namespace qm
