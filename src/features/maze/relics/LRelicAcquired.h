#pragma once

#include <optional>
#include <vector>

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "engine/scene/Prefab.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class RelicCardCircle;
class ScrollView;

/// The relics held in this maze cycle, every record of each, highest level first.
class LRelicAcquired final : public BaseUI {
 public:
  static constexpr int kRecordsWithoutScrolling = 16;

  /// Opens the popup by its key; without a record, as before the cycle's first offer, the list is empty.
  static void Open(const std::optional<RelicBattleData>& relicBattleData);

 private:
  void Load(const std::optional<RelicBattleData>& relicBattleData);

  Prefab prefabElement;
  Ref<Node> groupElements, noteNoRelics;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<RelicCardCircle>> elements;
  FIELDS(prefabElement, groupElements, noteNoRelics, scrollRect)
};

}  // namespace qm
