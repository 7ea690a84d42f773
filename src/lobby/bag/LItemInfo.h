#pragma once

#include "data/items/RewardData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class LBag;
class QuantityPicker;
class Text;

/// Tells what an item of the bag is, and uses it or leads to where it is spent.
class LItemInfo final : public BaseUI {
 public:
  void Open(Ref<LBag> bag, const RewardData& held);

  void OnCreate() override;

 private:
  void ClickBtUse();
  void LeadToItsUse();

  RewardData rwData;
  Ref<LBag> bagController;

  Ref<CellReward> cellReward;
  Ref<Text> txName, txDescription;
  Ref<QuantityPicker> groupUseInput;
  Ref<Button> btUse;
  FIELDS(cellReward, txName, txDescription, groupUseInput, btUse)
};

}  // namespace qm
