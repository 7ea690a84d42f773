#pragma once

#include "foundation/enums/ItemType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class ListView;
class Text;

/// Spreads choice cards over the rewards of their pool; see `UIManager::ShowCardChoice`.
class LRewardChoiceQuantity final : public BaseUI {
 public:
  /// A preview only shows the pool.
  void Open(ItemType card, int cards, bool isPreview);

  void OnCreate() override;

 private:
  int GetCurUse() const;
  void Pick(int index, int change);
  void Reload();
  void ClickBtUse();

  ItemType itemType = ItemType::NONE;
  int maxUse = 0;
  /// The cards given to each reward of the pool.
  std::vector<int> picks;

  Ref<CellReward> cellReward;
  Ref<Text> txName, txQuantity;
  Ref<ListView> scroller;
  Ref<Button> btUse;
  FIELDS(cellReward, txName, txQuantity, scroller, btUse)
};

}  // namespace qm
