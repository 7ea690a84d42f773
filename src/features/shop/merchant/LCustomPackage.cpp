/*
 * Lets the player fill each slot of a custom package with one reward from that slot's pool. Open
 * takes its own copy of the picks, and clicks change that copy until ClickBtConfirm passes it to
 * the caller's callback. selectedIndex decides which pool is shown: SelectSlot changes it and
 * reloads everything, while ClickPool changes one pick and redraws what depends on picks. The two
 * free functions hold the test for a valid pick, which the package's card in the shop uses too.
 */
#include "features/shop/merchant/LCustomPackage.h"

#include "common/cells/CellReward.h"
#include "data/shop/offers/OfferPackageData.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"

namespace qm {
namespace {

/// A longer pool scrolls.
constexpr int kPoolInSight = 10;

}  // namespace

// A stored index outside the pool counts as no pick: in a pool of 4, index 3 passes and index 4
// does not. Code that indexes a pool with a pick asks this first.
bool HasPick(const CustomPackageData& package, const CustomPicks& picks, int slot) {
  const auto pick = picks.find(slot);
  return pick != picks.end() && HasIndex(package.GetPoolCustomRewards(slot), pick->second);
}

// With three slots and valid picks for 0 and 2, the result is 1. A package without slots gives
// nullopt, just like one that is fully picked.
std::optional<int> FirstSlotWithoutPick(const CustomPackageData& package, const CustomPicks& picks) {
  for (int slot = 0; slot < Count(package.customRewards); ++slot) {
    if (!HasPick(package, picks, slot)) return slot;
  }
  return std::nullopt;
}

REGISTER(CellRewardCustom)
REGISTER(CellRewardCustomPick)
REGISTER(CellRewardCustomPool)
REGISTER(LCustomPackage)

void CellRewardCustom::Initialize(int newIndex, Callback<int> action) {
  index = newIndex;
  clickAction = std::move(action);
}

void CellRewardCustom::Reset() { cellReward->Load(std::nullopt); }

void CellRewardCustom::LoadReward(const RewardData& reward) { cellReward->Load(reward, false); }

// A pointer to a virtual member is resolved at the call, so this one registration also reaches the
// OnClick overrides of the derived cells.
void CellRewardCustom::OnCreate() { buttonComponent->OnClick(this, &CellRewardCustom::OnClick); }

void CellRewardCustom::OnClick() {
  // An index of -1, the default, stands for a cell without a slot. The test also keeps an action
  // that was never set from being called.
  if (index >= 0) clickAction(index);
}

void CellRewardCustomPick::OnClick() {
  AudioManager::PlaySfx(SoundType::Select);
  clickAction(index);
}

void CellRewardCustomPool::Load(int newIndex, const RewardData& reward, Callback<int> action) {
  Initialize(newIndex, std::move(action));
  LoadReward(reward);
  // The cell may have been hidden by ReloadPool for a shorter pool, so loading it has to bring it
  // back.
  Show();
}

void CellRewardCustomPool::OnClick() {
  AudioManager::PlaySfx(SoundType::Select);
  clickAction(index);
}

void LCustomPackage::OnCreate() {
  btNext->OnClick(this, &LCustomPackage::ClickBtNext);
  btConfirm->OnClick(this, &LCustomPackage::ClickBtConfirm);
}

void LCustomPackage::Open(const CustomPackageData& package, int slot, CustomPicks picks,
                          Callback<CustomPicks> onConfirm) {
  packageData = &package;
  selectedIndex = slot;
  pickedData = std::move(picks);
  callbackConfirm = std::move(onConfirm);
  txPackageName->SetText(package.GetName());
  // Cells beyond the package's slots are switched off: with 5 cells and 3 slots, cells 3 and 4
  // disappear. The others are switched on explicitly, because an earlier package may have had
  // fewer slots.
  for (int cell = 0; cell < Count(pickedCells); ++cell) {
    pickedCells[cell]->SetActive(cell < Count(package.customRewards));
    pickedCells[cell]->Initialize(cell, {this, &LCustomPackage::SelectSlot});
  }
  Reload();
}

void LCustomPackage::Reload() {
  // Must come first: ReloadPool and ReloadInfo read poolRewards and expect it to belong to the
  // selected slot.
  poolRewards = packageData->GetPoolCustomRewards(selectedIndex);
  ReloadPicks();
  ReloadPool();
  ReloadInfo();
  ReloadButtons();
}

bool LCustomPackage::HasPick(int slot) const { return qm::HasPick(*packageData, pickedData, slot); }

void LCustomPackage::ReloadPicks() {
  for (int slot = 0; slot < Count(packageData->customRewards) && slot < Count(pickedCells); ++slot) {
    CellRewardCustomPick& cell = *pickedCells[slot];
    cell.Highlight(slot == selectedIndex);
    if (!HasPick(slot)) {
      cell.Reset();
    } else {
      cell.LoadReward(packageData->GetPoolCustomRewards(slot)[pickedData.at(slot)]);
    }
  }
}

// Cells are reused between slots. Missing ones are created and surplus ones are hidden, not
// destroyed: after a pool of 8, a pool of 5 loads cells 0 to 4 and hides cells 5 to 7.
void LCustomPackage::ReloadPool() {
  const Prefab cellTemplate("UI/Merchant/CellRewardCustomPool");
  while (Count(poolCells) < Count(poolRewards)) {
    poolCells.emplace_back(&cellTemplate.Instantiate<CellRewardCustomPool>(scrollPool));
    // The new cell is already in the list, hence the minus one: the first is named "pool0".
    poolCells.back()->GetNode().SetName(Format("pool{0}", Count(poolCells) - 1));
  }
  for (int cell = 0; cell < Count(poolCells); ++cell) {
    if (cell < Count(poolRewards)) {
      poolCells[cell]->Load(cell, poolRewards[cell], {this, &LCustomPackage::ClickPool});
    } else {
      poolCells[cell]->Hide();
    }
  }
  ReloadTicks();
  scrollPool->scrolls = Count(poolRewards) > kPoolInSight;
}

// Goes through hidden cells as well, so no tick is left over from the slot shown before. A slot
// without a pick unticks them all.
void LCustomPackage::ReloadTicks() {
  for (int cell = 0; cell < Count(poolCells); ++cell) {
    // HasPick has to be asked first, because at() throws for a slot that has no entry.
    poolCells[cell]->Highlight(HasPick(selectedIndex) && pickedData.at(selectedIndex) == cell);
  }
}

void LCustomPackage::ReloadInfo() {
  const bool hasPick = HasPick(selectedIndex);
  txNoteChoose->SetActive(!hasPick);
  groupInfo->SetActive(hasPick);
  if (!hasPick) return;
  const RewardData& reward = poolRewards[pickedData.at(selectedIndex)];
  txItemName->SetText(reward.GetTitle());
  txItemDescription->SetText(reward.GetDescription());
}

// Confirm and Next are never shown together. With slot 0 of three picked and selected, Next
// appears; once all three are picked, Confirm takes its place. While the selected slot is empty,
// neither is shown.
void LCustomPackage::ReloadButtons() {
  const bool isAllPicked = !FirstSlotWithoutPick(*packageData, pickedData);
  btConfirm->SetActive(isAllPicked);
  btNext->SetActive(!isAllPicked && HasPick(selectedIndex));
}

void LCustomPackage::SelectSlot(int slot) {
  if (slot == selectedIndex) return;
  selectedIndex = slot;
  Reload();
}

// A click on the reward already picked takes the pick back, and a click on another replaces it.
// The slot stays the same, so the pool itself need not be loaded again.
void LCustomPackage::ClickPool(int rewardIndex) {
  if (HasPick(selectedIndex) && pickedData.at(selectedIndex) == rewardIndex) {
    pickedData.erase(selectedIndex);
  } else {
    pickedData[selectedIndex] = rewardIndex;
  }
  ReloadPicks();
  ReloadInfo();
  ReloadButtons();
  ReloadTicks();
}

// Goes to the lowest empty slot, which may lie before the current one: from slot 2 with slot 0
// empty, it selects 0.
void LCustomPackage::ClickBtNext() {
  if (const std::optional<int> slot = FirstSlotWithoutPick(*packageData, pickedData)) SelectSlot(*slot);
}

void LCustomPackage::ClickBtConfirm() {
  Close();
  callbackConfirm(pickedData);
}

}  // namespace qm
