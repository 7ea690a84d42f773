/*
 * Shows one reward by handing it to the cell made for its kind, or by drawing an item picture
 * itself. `Load` keeps the reward, lets `ShowPicture` switch between the kinds, then adds the note
 * and the count, and decides last whether the cell shows at all. A tap goes back to the stored
 * reward to choose between a tooltip, the gear screen and nothing.
 */
#include "common/cells/CellReward.h"

#include "common/cells/CellGear.h"
#include "common/cells/CellHero.h"
#include "common/cells/CellHeroFragment.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(CellReward)

namespace {

/// The side of the hero's, fragment's and gear's cells, that of the box that holds them in the template.
constexpr float kCellSide = 104;

/// Hours of idle income count as what they pay at the player's stage.
std::int64_t ShownQuantity(const RewardData& reward) {
  const auto hours = static_cast<float>(reward.quantity);
  switch (reward.type) {
    case ItemType::GOLD_IDLE: return CampaignUtils::GetIdleGold(hours);
    case ItemType::EXP_HERO_IDLE: return CampaignUtils::GetIdleExpHero(hours);
    case ItemType::DUST_IDLE: return CampaignUtils::GetIdleDust(hours);
    default: return reward.quantity;
  }
}

std::string QuantityText(const RewardData& reward) {
  // One hero or gear needs no number, while two or more show their count. A single fragment still
  // shows its 1, as only the hero and gear details are tested.
  const bool isSinglePiece = (reward.hero || reward.gear) && reward.quantity < 2;
  return isSinglePiece ? "" : Extensions::ToStringNumberShort(static_cast<double>(ShownQuantity(reward)));
}

CellGearData ToCellData(const RewardDetailGear& gear) {
  // `CellGear` reads the slot and rarity when the gear has no known id, so they must be copied
  // along with the detail.
  CellGearData data(gear.data);
  data.randomSlotType = gear.randomSlotType;
  data.randomRarity = gear.randomRarity;
  return data;
}

}  // namespace

void CellReward::OnCreate() { buttonComponent->OnClick(this, &CellReward::OnClick); }

void CellReward::LoadAll(const std::vector<Ref<CellReward>>& cells, const std::vector<RewardData>& rewards) {
  // The loop runs over the cells, not the rewards: with 5 cells and 3 rewards the last two are
  // loaded with none and hide, and rewards beyond the last cell are not shown.
  for (size_t index = 0; index < cells.size(); ++index) {
    cells[index]->Load(index < rewards.size() ? std::optional(rewards[index]) : std::nullopt);
  }
}

void CellReward::Load(std::optional<RewardData> reward, bool isClickable) {
  rewardData = std::move(reward);
  // Cleared before the check for none, so that a reused cell does not keep the mark of its
  // previous reward.
  SetNotify(false);
  if (!rewardData) return Hide();

  ShowPicture(*rewardData);
  // This must follow `ShowPicture`, since it reads whether the item picture was switched on.
  CheckNote();
  txQuantity->SetText(QuantityText(*rewardData));
  buttonComponent->ignoresPointer = !isClickable;
  // VIP points stay hidden while the VIP feature is off; any other reward shows.
  SetActive(rewardData->type != ItemType::VIP_POINT || GameConfig::Instance().enableVip);
}

/// Explains an item, a fragment or a gear still to be drawn; a gear with its options opens its info.
void CellReward::OnClick() {
  if (!rewardData || rewardData->type == ItemType::HERO) return;
  if (rewardData->type != ItemType::GEAR) return UIManager::ShowTooltipsItem(*rewardData);
  const std::optional<RewardDetailGear>& gear = rewardData->gear;
  if (!gear) return;
  if (gear->data.id == GearID::NONE) return UIManager::ShowTooltipsItem(*rewardData);
  // A gear with an id but no main option has nothing opened for it.
  if (gear->data.idMainOpt != 0) UIManager::ShowInfoGear(gear->data, true);
}

// Most rewards are items, and a cell that shows one never needs the others' cells, which are most of its nodes.
template <class Cell>
void CellReward::ShowCell(Ref<Cell>& cell, std::string_view path, std::string_view name, bool isShown) {
  // A cell that was never made has nothing to hide, so hiding it must not create it.
  if (!cell && !isShown) return;
  if (!cell) {
    cell = &Prefab(path).Instantiate<Cell>(groupCells);
    cell->GetNode().SetName(std::string(name));
    cell->template Get<Widget>()->size = kCellSide;
  }
  cell->SetActive(isShown);
}

void CellReward::ShowPicture(const RewardData& reward) {
  const bool isHero = reward.type == ItemType::HERO;
  const bool isFragment = reward.type == ItemType::HERO_FRAGMENTS;
  const bool isGear = reward.type == ItemType::GEAR;
  const bool isItem = !isHero && !isFragment && !isGear;
  ShowCell(cellHero, "UI/Cells/CellHero", "cellHero", isHero);
  ShowCell(cellHeroFragment, "UI/Cells/CellHeroFragment", "cellHeroFragment", isFragment);
  ShowCell(cellGear, "UI/Cells/CellGear", "cellGear", isGear);
  icItem->SetActive(isItem);

  // The hero cell gets no tap action and the gear cell is loaded as not clickable, so both leave
  // taps to this cell's own button. The level is hidden, so the 1 passed here is never seen.
  if (isHero && reward.hero) cellHero->Load(CellHeroData(reward.hero->id, reward.hero->rarity, 1), false);
  if (const auto& part = reward.heroFragment; isFragment && part)
    cellHeroFragment->Load(part->id, part->faction, part->isElite);
  if (isGear && reward.gear) cellGear->Load(ToCellData(*reward.gear), false);
  // The picture is that of the type which `GetPaidType` returns, whereas `CheckNote` looks up the
  // reward's own type.
  if (const ItemData* item =
          isItem ? StaticTable<StaticItemData>().GetData(ItemUtils::GetPaidType(reward.type)) : nullptr) {
    icItem->SetPicture(item->icon);
    icItem->background = item->bgItem;
  }
}

void CellReward::CheckNote() {
  txNote->Hide();
  // `Load` may not have shown the cell itself yet, so the picture's own flag is asked.
  if (icItem->IsActiveSelf()) {
    const auto* timeMachine =
        dynamic_cast<const TimeMachineData*>(StaticTable<StaticItemData>().GetData(rewardData->type));
    // The cast also gives null for a type that the table lacks, so the note stays hidden then too.
    if (!timeMachine) return;
    // A value of 8 reads "8 Hours".
    txNote->SetKey("{0} Hours", {timeMachine->value});
    txNote->Show();
  }
}

}  // namespace qm
