/*
 * Describes one held item and decides what its use button does. Open stores the item and sets up
 * the quantity input; a click then either spends the item through BagUtils or, if it has no cost
 * of use, closes the popup and opens the screen where it is spent. The bag is passed in so that it
 * can be closed on the way there.
 */
#include "lobby/bag/LItemInfo.h"

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/TutorialController.h"
#include "common/widgets/QuantityPicker.h"
#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/StoreType.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/bag/BagUtils.h"
#include "lobby/bag/LBag.h"
#include "lobby/bag/LRewardChoiceQuantity.h"

namespace qm {
namespace {

// The lobby moves to the Town tab first, and the screen is then loaded on top of it.
void OpenInTown(std::string_view key) {
  LobbyManager::Instance().OpenMenu(LobbyTab::Town);
  UIManager::LoadUI(key);
}

void OpenStore(StoreType type) {
  LobbyManager::Instance().OpenMenu(LobbyTab::Town);
  UIManager::OpenStore(type);
}

// The two spin tickets open their screen without changing the lobby tab. A type not listed here
// opens nothing.
void OpenPlaceToSpend(ItemType type) {
  switch (type) {
    case ItemType::SCROLL_SUMMON_NORMAL:
    case ItemType::SCROLL_SUMMON_FACTION: OpenInTown(UIKey::TAVERN); break;
    case ItemType::TICKET_SPIN_NORMAL: UIManager::LoadUI(UIKey::SPIN_NORMAL); break;
    case ItemType::TICKET_SPIN_GOLDEN: UIManager::LoadUI(UIKey::SPIN_GOLDEN); break;
    case ItemType::TOKEN_MANA_SHARD: OpenInTown(UIKey::PENTAGRAM); break;
    case ItemType::TOKEN_HERO: OpenStore(StoreType::Barracks); break;
    case ItemType::TOKEN_ARENA: OpenStore(StoreType::Arena); break;
    case ItemType::TOKEN_MAZE: OpenStore(StoreType::Maze); break;
    default: break;
  }
}

/// Fragments have no item data; any other item without it does nothing.
bool IsKnown(ItemType type) { return type == ItemType::HERO_FRAGMENTS || StaticTable<StaticItemData>().GetData(type); }

// Decides only whether the button shows. Fragments are answered first because they have no item
// data to ask.
bool IsUseable(ItemType type) {
  if (type == ItemType::HERO_FRAGMENTS) return true;
  const ItemData* item = StaticTable<StaticItemData>().GetData(type);
  return item && item->isUseable;
}

}  // namespace

REGISTER(LItemInfo)

void LItemInfo::OnCreate() { btUse->OnClick(this, &LItemInfo::ClickBtUse); }

void LItemInfo::Open(Ref<LBag> bag, const RewardData& held) {
  bagController = bag;
  rwData = held;
  cellReward->Load(held, false);
  txName->SetText(held.GetTitle());
  txDescription->SetText(held.GetDescription());
  btUse->SetActive(IsUseable(held.type));
  const int cost = BagUtils::GetCostOfUse(held.type);
  groupUseInput->SetActive(cost > 0);
  // Whole uses only: 25 held at a cost of 10 give 2, and 5 stay behind. The test on the cost also
  // keeps a cost of 0 from dividing.
  const std::int64_t maxUse = cost > 0 ? held.quantity / cost : 0;
  groupUseInput->Load(maxUse, maxUse);
}

// The checks run from cheap to final, and nothing is spent until all have passed. Unknown items
// stop here, which BagUtils::Use needs because it dereferences the item data.
void LItemInfo::ClickBtUse() {
  if (!IsKnown(rwData.type)) return;
  if (BagUtils::GetCostOfUse(rwData.type) < 1) return LeadToItsUse();
  const std::int64_t uses = groupUseInput->Quantity();
  if (uses < 1) return;
  if (rwData.type != ItemType::HERO_FRAGMENTS) TutorialController::Next();
  if (!BagUtils::HasRoomToUse(rwData.type, uses)) {
    return UIManager::ShowToastMessageError(MessageErrorType::HERO_SLOT_FULL);
  }
  // Both `rwData` and `uses` are needed after closing, so `uses` is read from the input
  // beforehand.
  Close();
  BagUtils::Use(rwData, uses);
}

void LItemInfo::LeadToItsUse() {
  Close();
  // The choice popup opens over the bag, which stays open and reloads once the cards are spent.
  // The count is clamped to int because held quantities are wider.
  if (rwData.type == ItemType::CARD_RANDOM_SSR_SELECT_FACTION) {
    return UIManager::ShowCardChoice(rwData.type, SaturateToInt(rwData.quantity), false);
  }
  OpenPlaceToSpend(rwData.type);
  if (bagController) bagController->Close();
}

}  // namespace qm
