#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class CellReward;
class ScrollView;
struct RewardData;

/// Shows what the player has just received; a tap anywhere closes it. See `UIManager::ShowRewards`.
class PopupReward final : public BaseUI {
 public:
  void Open(const std::vector<RewardData>& data, bool isPlaySfxRewards);

 protected:
  void OnHide() override;

 private:
  std::vector<Ref<CellReward>> cells;
  Prefab cellPrefab;
  Ref<ScrollView> groupCell;
  FIELDS(cellPrefab, groupCell)
};

}  // namespace qm
