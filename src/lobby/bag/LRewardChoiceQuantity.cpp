/*
 * Lets the player divide a number of choice cards among the rewards of their pool, then spends
 * them in one go. The rows hold no counts of their own: their buttons call Pick, which changes
 * `picks` and refreshes the list, and each row is loaded again from there. Using the cards passes
 * `picks` to BagUtils in pool order.
 */
#include "lobby/bag/LRewardChoiceQuantity.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "data/items/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "lobby/bag/BagUtils.h"

namespace qm {

// One reward of the pool with its count and its plus and minus buttons. It reports changes by
// callback and shows whatever count it is loaded with.
class ElementRewardChoiceQuantity final : public Component {
 public:
  void OnCreate() override {
    btMinus->OnClick(this, &ElementRewardChoiceQuantity::ClickBtMinus);
    btAdd->OnClick(this, &ElementRewardChoiceQuantity::ClickBtAdd);
  }

  /// Without `changeAction` the row has no controls.
  void Load(const RewardData& reward, int quantity, Callback<int> changeAction) {
    // Stored first, because the last line of this method tests it to show or hide the controls.
    onChange = std::move(changeAction);
    cellReward->Load(reward);
    txName->SetText(reward.GetTitle());
    txQuantity->SetText(std::to_string(quantity));
    objFade->SetActive(quantity < 1);
    groupQuantity->SetActive(static_cast<bool>(onChange));
  }

 private:
  // Neither handler tests the callback; they rely on Load hiding the controls when there is none.
  void ClickBtMinus() { onChange(-1); }
  void ClickBtAdd() { onChange(1); }

  Callback<int> onChange;

  Ref<CellReward> cellReward;
  Ref<Button> btMinus, btAdd;
  Ref<Text> txName, txQuantity;
  Ref<Node> objFade, groupQuantity;
  FIELDS(cellReward, btMinus, btAdd, txName, txQuantity, objFade, groupQuantity)
};

REGISTER(ElementRewardChoiceQuantity)
REGISTER(LRewardChoiceQuantity)

void LRewardChoiceQuantity::OnCreate() { btUse->OnClick(this, &LRewardChoiceQuantity::ClickBtUse); }

void LRewardChoiceQuantity::Open(ItemType card, int cards, bool isPreview) {
  const auto* item = dynamic_cast<const ItemChoiceData*>(StaticTable<StaticItemData>().GetData(card));
  // The cast gives null both for a missing item and for one that is not a choice item; either way
  // the popup closes.
  if (!item) return Close();
  itemType = card;
  maxUse = cards;
  // The counts must be sized before the list is shown, because each row reads its own entry.
  picks.assign(item->GetPoolRewards().size(), 0);
  txName->SetText(item->GetName());
  cellReward->Load(RewardData(card, 0));
  cellReward->txQuantity->Hide();
  btUse->SetActive(!isPreview);
  // The list keeps this callback and runs it again on each refresh, so `picks` is read through
  // `this` and shows the current counts.
  scroller->Show<ElementRewardChoiceQuantity>(this, picks.size(), [=, this](ElementRewardChoiceQuantity& row, int i) {
    const Callback<int> pick(this, [this, i](int change) { Pick(i, change); });
    row.Load(item->GetPoolRewards()[i], picks[i], isPreview ? nullptr : pick);
  });
  Reload();
}

int LRewardChoiceQuantity::GetCurUse() const { return SumOf(picks, std::identity()); }

// Keeps each count at 0 or more and their sum within maxUse. With 5 cards all given out, a plus is
// refused, while a minus brings the sum to 4 and allows a plus elsewhere.
void LRewardChoiceQuantity::Pick(int index, int change) {
  if (picks[index] + change < 0 || GetCurUse() + change > maxUse) return;
  picks[index] += change;
  Reload();
}

void LRewardChoiceQuantity::Reload() {
  txQuantity->SetText(Format("{0}/{1}", GetCurUse(), maxUse));
  scroller->Refresh();
}

void LRewardChoiceQuantity::ClickBtUse() {
  // Without a single pick the popup stays open and nothing is spent.
  if (GetCurUse() < 1) return;
  Close();
  BagUtils::UseChoiceCards(itemType, picks);
}

// This member of UIManager is defined beside the popup, so callers such as LItemInfo can open it
// without knowing its class.
void UIManager::ShowCardChoice(ItemType itemType, int maxUse, bool isPreview) {
  LoadUI<LRewardChoiceQuantity>(UIKey::ITEM_CHOICE)->Open(itemType, maxUse, isPreview);
}

}  // namespace qm
