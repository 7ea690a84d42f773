#pragma once

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class RelicCard;

/// One relic's card, to read and not to choose.
class LRelicInfo final : public BaseUI {
 public:
  /// Opens the popup by its key.
  static void Open(const RelicModelData& data);

 private:
  void Load(const RelicModelData& data);

  Ref<RelicCard> card;
  FIELDS(card)
};

}  // namespace qm
