/*
 * Runs the forge screen on top of a GearEnhancement plan. Open creates the plan, and LoadMainGear
 * shows the gear and lists what may be fed to it. Taps in the grid or on the slots change only the
 * plan and then call ReloadInfo, which redraws the screen from it. ClickBtEnhance is the one place
 * that spends: it applies the plan and loads the gear again. The plan does not exist until Open
 * has found a gear, and the other methods use it without a test.
 */
#include "heroes/management/gear/LGearEnhance.h"

#include "common/cells/CellGear.h"
#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemUtils.h"
#include "data/items/RewardData.h"
#include "data/stats/BattleGearData.h"
#include "data/stats/StatModifier.h"
#include "data/stats/StatUtils.h"
#include "data/units/RarityData.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gear/GearDetails.h"
#include "heroes/management/gear/GearSubOpt.h"
#include "heroes/management/gear/LGearInfo.h"

namespace qm {

namespace {

constexpr std::string_view MSG_FULL_MATERIALS = "Material slots are full";
constexpr float kPreviewHoldSeconds = 0.25f;

// Raises the level in a local copy of the battle data and reads the main stat again, so the gear
// itself is untouched. A stat of 120 now and 150 at the later level is a gain of 30. Without a new
// level the text is empty.
std::string DescribeMainOptGain(const UserGear& gear, int levelAfter) {
  BattleGearData detail(gear);
  if (levelAfter <= detail.level) return "";
  const StatModifier before = detail.GetMainModifiers();
  detail.level = levelAfter;
  const float gain = detail.GetMainModifiers().value - before.value;
  return "+" + (StatUtils::IsFlatValue(before.type) ? Extensions::ToStringStat(gain) : Format("{0:p1}", gain));
}

}  // namespace

REGISTER(CellGearEnhance)
REGISTER(PopupAddGearMaterial)
REGISTER(LGearEnhance)

void CellGearEnhance::OnCreate() {
  btCell->OnClick(this, [this] {
    // The action fills this cell anew.
    const Callback<> action = clickAction;
    // Called through the copy, because SetData replaces clickAction during the call and would
    // destroy the function that is still running.
    action();
  });
  btCell->onPress.Connect(this, [this] { Restart(preview, AwaitPreview()); });
  // With a listener, a long press is no tap.
  btCell->onHold.Connect(this, [] {});
  // Sent at each release, whether or not a preview was opened; LGearInfo listens for it.
  btCell->onRelease.Connect(this, [] { PostEvent(EventID::HideMiniPopupGearInfo); });
}

Routine CellGearEnhance::AwaitPreview() {
  co_await RealSeconds(kPreviewHoldSeconds);
  // By the end of the wait the finger may be up, or the cell may hold tokens, so both are tested.
  // The close button is hidden because the release ends the preview.
  if (uGear && btCell->IsPressed()) UIManager::ShowInfoGear(uGear, false, false)->GetNode().Find("btClose")->Hide();
}

void CellGearEnhance::SetData(const GearEnhancement::Material& content, bool isSelected, Callback<> click) {
  uGear = content.gear;
  clickAction = std::move(click);
  // Cells are reused, so both kinds of content are reset each time: without a gear the gear cell
  // loads as empty, and the token cell is hidden unless there is a token.
  cellGear->Load(uGear ? std::optional(CellGearData(*uGear)) : std::nullopt, false);
  cellToken->Hide();
  if (content.token != ItemType::NONE) cellToken->Load(RewardData(content.token, content.quantity), false);
  objSelect->SetActive(isSelected);
}

void PopupAddGearMaterial::OnCreate() {
  // This override replaces the base class's setup, so it has to be called here.
  LQuantityInput::OnCreate();
  btAutoAdd->OnClick(this, [this] { SetQuantity(autoAddQuantity); });
}

// The number is read only when the button is tapped, so it can be set after the popup has opened.
void PopupAddGearMaterial::OfferAutoAdd(int quantity) { autoAddQuantity = quantity; }

void LGearEnhance::OnCreate() {
  btEnhance->OnClick(this, &LGearEnhance::ClickBtEnhance);
  btAutoSelect->OnClick(this, [this] {
    HandNavigation::NextIf(HandNavigationType::GearEnhanceAutoSelect);
    plan->AutoSelect();
    ReloadInfo();
  });
  btDeselect->OnClick(this, [this] {
    if (plan->materials.empty()) return;
    plan->materials.clear();
    AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
    ReloadInfo();
  });
  HandNavigation::Offer(HandNavigationType::GearEnhanceAutoSelect, btAutoSelect);
  HandNavigation::Offer(HandNavigationType::GearEnhance, btEnhance);
}

void LGearEnhance::Open(int gearId) {
  const std::shared_ptr<UserGear> gear = SavePart<UserGearData>().GetData(gearId);
  if (!gear) return Close();
  // The number of cells on the screen is the plan's slot limit, so a slot number can serve as an
  // index into materialCells.
  plan.emplace(gear, Count(materialCells));
  LoadMainGear();
}

void LGearEnhance::LoadMainGear() {
  details->Load(BattleGearData(*plan->uGear));
  // Read again after every enhancement, since the gears used up are gone and the list needs the
  // new count.
  candidates = plan->GetCandidates();
  scroller->Show<CellGearEnhance>(this, GearEnhancement::kTokens.size() + candidates.size(),
                                  [this](CellGearEnhance& cell, int index) { LoadCell(cell, index); });
  ReloadInfo();
}

void LGearEnhance::LoadCell(CellGearEnhance& cell, int index) {
  if (HasIndex(GearEnhancement::kTokens, index)) {
    const ItemType token = GearEnhancement::kTokens[index];
    cell.SetData({.token = token, .quantity = plan->GetTokensLeft(token)}, false,
                 {this, [=, this] { OnClickToken(token); }});
  } else {
    // Tokens take the first places in the grid: with two of them, index 5 is candidates[3].
    const std::shared_ptr<UserGear> gear = candidates[index - Count(GearEnhancement::kTokens)];
    cell.SetData({.gear = gear}, plan->Uses(gear), {this, [=, this] { OnClickGear(gear); }});
  }
}

void LGearEnhance::ReloadInfo() {
  const bool isMaxed = plan->uGear->IsMaxLevel();
  noteMaxLevel->SetActive(isMaxed);
  groupButton->SetActive(!isMaxed);
  groupExp->SetActive(!isMaxed);
  // With nothing chosen a tap does nothing, so the button says so by its colour.
  Extensions::Active(*btEnhance, plan->GetGoldNeed() >= 1, ColorButton::Green);
  LoadPreview();
  LoadSlots();
  // The grid depends on the plan too, through the tokens left and the marks on chosen gears.
  scroller->Refresh();
}

void LGearEnhance::LoadSlots() {
  for (int slot = 0; slot < Count(materialCells); ++slot) {
    const auto empty = [this, slot] {
      // Matches the slot number, not the position in the list, which shifts when entries are
      // removed. A tap on an empty slot removes nothing and ends here without a sound.
      if (std::erase_if(plan->materials, [=](const auto& material) { return material.slot == slot; }) == 0) return;
      AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
      ReloadInfo();
    };
    const auto* placed = FindBy(plan->materials, &GearEnhancement::Material::slot, slot);
    materialCells[slot]->SetData(placed ? *placed : GearEnhancement::Material{}, false, {this, empty});
  }
}

void LGearEnhance::LoadPreview() {
  const GearRarityData& grade = *plan->uGear->gearData()->rarityData();
  const int levelAfter = plan->GetLevelAfter();
  // At the maximum there is no next level, so the last step is shown: with maxLevel 10, level 10
  // uses the step from 9 to 10.
  const int shownLevel = std::min(levelAfter, grade.maxLevel - 1);
  const int low = grade.GetExpOfLevel(shownLevel);
  const int high = grade.GetExpOfLevel(shownLevel + 1);
  imgExp->SetFill(plan->GetCappedExp() - low, high - low);
  // The text counts all the material, even beyond the maximum, while the bar uses the capped sum.
  // GetMaterialExp can be as large as an int allows, so the sum is made in 64 bits.
  txExp->SetText(Format("{0}/{1}", int64_t{plan->uGear->exp} + plan->GetMaterialExp(), high));
  txLevelAfter->SetText(levelAfter > 0 ? Format("+{0}", levelAfter) : "");
  txMainOptAfter->SetText(DescribeMainOptGain(*plan->uGear, levelAfter));
  txGoldNeed->SetText(plan->GetGoldNeed() < 1 ? "0" : ItemUtils::DescribeCost(ItemType::GOLD, plan->GetGoldNeed()));
}

void LGearEnhance::OnClickToken(ItemType token) {
  if (plan->uGear->IsMaxLevel() || plan->GetTokensLeft(token) < 1) return;
  const auto add = [this](ItemType type, int quantity) {
    // Adding fails only for a token that is not placed yet when no slot is free; more of a placed
    // token joins its entry.
    if (!plan->AddToken(type, quantity)) UIManager::ShowToastMessage(MSG_FULL_MATERIALS);
    ReloadInfo();
  };
  const auto popup = UIManager::LoadUI<PopupAddGearMaterial>(UIKey::GEAR_MATERIAL);
  popup->Open(token, plan->GetTokensLeft(token), {this, add});
  popup->OfferAutoAdd(plan->GetTokensForNextLevel(token));
}

void LGearEnhance::OnClickGear(const std::shared_ptr<UserGear>& gear) {
  if (plan->uGear->IsMaxLevel()) return;
  // A second tap takes a gear out again. The slot test has to come before AddGear, which looks
  // only at experience.
  if (plan->Uses(gear)) {
    std::erase_if(plan->materials, [&](const auto& material) { return material.gear == gear; });
  } else if (!plan->HasFreeSlot()) {
    UIManager::ShowToastMessage(MSG_FULL_MATERIALS);
  } else if (!plan->AddGear(gear)) {
    UIManager::ShowToastMessage("Already at max enhancement level.");
  }
  ReloadInfo();
}

void LGearEnhance::ClickBtEnhance() {
  HandNavigation::NextIf(HandNavigationType::GearEnhance);
  // The cost is 0 when the plan adds no experience, either because nothing is chosen or because
  // the gear is full.
  if (plan->GetGoldNeed() < 1) return;
  if (ItemUtils::GetQuantityHave(ItemType::GOLD) < plan->GetGoldNeed())
    return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GOLD);
  // A copy from before Apply, for ShowChangedOpts to compare with.
  const GearSubOpts before = plan->uGear->subOpts;
  plan->Apply();
  // Must come before ShowChangedOpts: loading the details hides the tags which that call then
  // sets.
  LoadMainGear();
  ShowChangedOpts(before);
  AudioManager::PlaySfx(AudioTag::SFX_UPGRADE_SUCCESS);
  fxMainGearLevelUp->Play();
  UIManager::ShowToastMessage("Enhance successfully");
  PostEvent(EventID::EnhanceGear);
}

void LGearEnhance::ShowChangedOpts(const GearSubOpts& before) {
  int index = 0;
  // Goes through the options in the order in which the rows were filled. An option that went from
  // level 1 to 2 gets the arrow, one that was not there before gets the new tag, and an unchanged
  // one gets neither.
  for (const auto& [id, level] : plan->uGear->subOpts) {
    GearSubOpt& row = *details->elementSubOpts.at(index++);
    const int* levelBefore = before.Find(id);
    row.objNew->SetActive(!levelBefore);
    row.objArrowUp->SetActive(levelBefore && level > *levelBefore);
    if (!levelBefore || level > *levelBefore) row.ShowFxUp();
  }
}

}  // namespace qm
