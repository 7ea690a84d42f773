/*
 * Sells a goblin block's offers for gems. The popup fills its cells from the block in the save,
 * and a cell keeps just two indices, through which it looks its offer up again on loading and on
 * purchase. A purchase is recorded on the offer itself, so it still shows as bought when the popup
 * is opened again.
 */
#include "features/maze/PopupMazeGoblin.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "maze_goblin";

MazeGoblinItem* OfferAt(int blockIndex, int position) {
  MazeBlockData* block = SavePart<UserModeMazeData>().GetBlockData(blockIndex);
  return block ? ItemAt(block->goblinItems, position) : nullptr;
}

}  // namespace

REGISTER(CellMazeGoblin)
REGISTER(PopupMazeGoblin)

void CellMazeGoblin::OnCreate() { btPurchase->OnClick(this, &CellMazeGoblin::Purchase); }

void CellMazeGoblin::Load(int blockIndex, int position) {
  block = blockIndex;
  offer = position;
  const MazeGoblinItem* item = OfferAt(block, offer);
  if (!item) return Hide();
  cellReward->Load(item->GetRewards());
  txName->SetText(item->GetRewards().GetTitle());
  txPrice->SetText(std::to_string(item->GetPrice()));
  btPurchase->SetActive(!item->isPurchased);
  objPurchased->SetActive(item->isPurchased);
  Show();
}

void CellMazeGoblin::Purchase() {
  // The offer is looked up afresh and its flag checked again, so a second tap cannot pay twice.
  MazeGoblinItem* item = OfferAt(block, offer);
  if (!item || item->isPurchased) return;
  // Holding exactly the price is enough: 100 gems buy an offer of 100.
  if (ItemUtils::GetQuantityHave(ItemType::GEMS) < item->GetPrice()) {
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  }
  ItemUtils::Consume(ItemType::GEMS, item->GetPrice(), kSource);
  ItemUtils::Receive(item->GetRewards(), /*showPopup=*/true, /*playSfx=*/true, kSource);
  item->isPurchased = true;
  // The flag was written straight into the save's block, so the save has to be told of the change.
  SavePart<UserModeMazeData>().isDataChanged = true;
  Load(block, offer);
}

void PopupMazeGoblin::Open(int blockIndex) {
  MazeBlockData* block = SavePart<UserModeMazeData>().GetBlockData(blockIndex);
  if (!block || block->type != MazeBlockType::Goblin) return;
  // Offers are made on the first opening and kept; otherwise closing and reopening would draw new
  // ones.
  if (block->goblinItems.empty()) {
    block->GenerateGoblinMerchant();
    SavePart<UserModeMazeData>().isDataChanged = true;
  }
  for (const Ref<CellMazeGoblin>& cell : cells) cell->Hide();
  for (int position = 0; position < Count(cells); ++position) cells[position]->Load(blockIndex, position);
  Show();
}

}  // namespace qm
