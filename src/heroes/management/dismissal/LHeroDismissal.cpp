/*
 * Runs the dismissal screen, whose three tabs share one base view. ReloadCells asks the tab for
 * its candidates, a tap changes the selection, and RefreshCells redraws the cells, the preview and
 * the button. Confirm checks the gems, lets the tab dismiss, then clears the selection and
 * reloads. The reset and reverse tabs read the front of the selection, so the base calls
 * GetReturns and Dismiss only when something is selected.
 */
#include "heroes/management/dismissal/LHeroDismissal.h"

#include "common/cells/CellHero.h"
#include "common/cells/CellReward.h"
#include "common/widgets/FactionFilter.h"
#include "data/GameData.h"
#include "data/gears/UserGear.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/items/ItemUtils.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/dismissal/Dismissal.h"

namespace qm {

REGISTER(ViewDismissalRetire)
REGISTER(ViewDismissalReset)
REGISTER(ViewDismissalReverse)
REGISTER(LHeroDismissal)

namespace {

// The initialiser does the work: it registers DressAhead for the screen's path while the program's
// globals are being set up.
const bool kIsDismissalDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::HERO_DISMISSAL), &LHeroDismissal::DressAhead);

}  // namespace

void ViewDismissal::OnCreate() {
  factionFilter->Init({this, [this](FactionType) { ReloadCells(); }});
  btDismiss->OnClick(this, &ViewDismissal::ClickBtDismiss);
  ShowGemPrice();
}

void ViewDismissal::ShowGemPrice() {
  textGemRequire->SetText(std::to_string(GetGemPrice()));
  // Hides the price's whole parent node when the tab is free, as the retire tab is.
  textGemRequire->GetNode().Parent()->SetActive(GetGemPrice() > 0);
}

void ViewDismissal::DressAhead(bool withHeroes) {
  factionFilter->ShowEmblems();
  factionFilter->Highlight();
  ShowGemPrice();
  if (withHeroes) ShowAllHeroes();
}

void ViewDismissal::OnShow() { ShowAllHeroes(); }

// The selection is cleared and the filter reset before the reload, because ReloadCells reads both.
void ViewDismissal::ShowAllHeroes() {
  selection.clear();
  factionFilter->curFaction = FactionType::None;
  ReloadCells();
}

// Changing the filter keeps the selection, so it can hold heroes that the list no longer shows.
// Recruits are taken out before any tab sees the heroes.
void ViewDismissal::ReloadCells() {
  candidates = GetCandidates(Filtered(HeroRoster::GetHeroByFaction(factionFilter->curFaction),
                                      [](const auto& hero) { return !hero->isRecruit(); }));
  // The callback reads the selection through the view, so Refresh can redraw the marks without a
  // new list.
  scroller->Show<CellHero>(this, candidates.size(), [this](CellHero& cell, int index) {
    CellHeroData data(candidates[index]);
    data.isSelected = Contains(selection, candidates[index]);
    // Captures the hero and not the index, so a tap still means the same hero after candidates has
    // been replaced.
    data.clickAction = {this, [this, hero = candidates[index]](CellHeroData&) { OnClickCellHero(hero); }};
    cell.Load(std::move(data));
  });
  scroller->SetScroll(0);
  RefreshCells();
}

void ViewDismissal::RefreshCells() {
  scroller->Refresh();
  guide->SetActive(selection.empty());
  groupInfo->SetActive(!selection.empty());
  btDismiss->interactable = !selection.empty();
  // ShowReturns needs a selected hero: it reads selection.back(), and two tabs read
  // selection.front().
  if (!selection.empty()) ShowReturns();
}

// Previews the result for the whole selection, while the large cell shows only the hero selected
// last. Equipped gear is added here for display and is not part of GetReturns.
void ViewDismissal::ShowReturns() {
  std::vector<RewardData> returns = GetReturns();
  for (const auto& hero : selection) {
    for (const auto& gear : hero->GetEquippedGears())
      returns.push_back(RewardData::Gear(gear->sourceId, gear->GetLevel()));
  }
  cellSelectingHero->Load(CellHeroData(selection.back()));
  groupRewards->Show<CellReward>(this, returns.size(),
                                 [returns](CellReward& cell, int index) { cell.Load(returns[index], false); });
}

void ViewDismissal::OnClickCellHero(const std::shared_ptr<UserHero>& hero) {
  selection = Contains(selection, hero) ? UserHeroList{} : UserHeroList{hero};
  RefreshCells();
}

void ViewDismissal::ClickBtDismiss() {
  // The wording depends on the price alone: a tab that costs nothing gets the retire question.
  UIManager::ShowNotice({.content = GetGemPrice() > 0 ? Format(Localize("Spend {0} gems to proceed?"), GetGemPrice())
                                                      : Localize("Confirm to retire all selected heroes?"),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &ViewDismissal::Confirm}});
}

// The answer comes after the notice was opened, so the selection is checked again. The gems must
// be checked here, because Dismissal consumes them without looking at the balance.
void ViewDismissal::Confirm() {
  if (selection.empty()) return;
  if (ItemUtils::GetQuantityHave(ItemType::GEMS) < GetGemPrice())
    return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
  Dismiss();
  // Cleared only after Dismiss, which reads it. The reload then drops heroes that no longer
  // qualify, such as one that was just reset to level 1.
  selection.clear();
  ReloadCells();
}

void ViewDismissalRetire::OnCreate() {
  ViewDismissal::OnCreate();
  btSelectAll->OnClick(this, [this] { Select(candidates); });
  btDeselect->OnClick(this, [this] { Select({}); });
  // Set silently and before the handler is connected, so showing the stored setting does not write
  // it back.
  toggleAutoRetire->SetOnWithoutNotify(HeroRoster::IsAutoRetire());
  toggleAutoRetire->OnChanged(this, [](bool isOn) { HeroRoster::ToggleAutoRetire(isOn); });
}

UserHeroList ViewDismissalRetire::GetCandidates(const UserHeroList& ownHeroes) const {
  return Filtered(ownHeroes, [](const auto& hero) { return hero->rarity == Rarity::Common; });
}

std::vector<RewardData> ViewDismissalRetire::GetReturns() const { return Dismissal::GetRetireRewards(selection); }

void ViewDismissalRetire::Dismiss() { Dismissal::Retire(selection); }

void ViewDismissalRetire::OnClickCellHero(const std::shared_ptr<UserHero>& hero) {
  // std::erase returns how many it removed, so 0 means the hero was not selected yet. From {A, B},
  // a tap on A leaves {B}, and a tap on C then gives {B, C}.
  if (std::erase(selection, hero) == 0) selection.push_back(hero);
  RefreshCells();
}

// Takes its list by value, so "select all" copies the candidates and leaves the displayed list
// intact.
void ViewDismissalRetire::Select(UserHeroList heroes) {
  selection = std::move(heroes);
  RefreshCells();
}

void ViewDismissalReset::OnShow() {
  ViewDismissal::OnShow();
  // Taking the id empties it, so the preselection works for one showing only. This has to follow
  // the base OnShow, which clears the selection; an id that finds no hero leaves nothing selected.
  const std::optional<int64_t> id = std::exchange(selectingHeroId.Get(), std::nullopt);
  if (const auto hero = id ? HeroRoster::GetData(*id) : nullptr) OnClickCellHero(hero);
}

UserHeroList ViewDismissalReset::GetCandidates(const UserHeroList& ownHeroes) const {
  // A hero at level 1 has nothing to reset. Levels 1, 12 and 40 are listed as 40, 12.
  UserHeroList raised = Filtered(ownHeroes, [](const auto& hero) { return hero->level > 1; });
  SortByDescending(raised, [](const auto& hero) { return hero->level; });
  return raised;
}

std::vector<RewardData> ViewDismissalReset::GetReturns() const {
  // The hero as it will be, at its rarity and level 1, leads what comes back.
  const UserHero& hero = *selection.front();
  // This first entry is for the preview only; Dismissal::Reset pays just the used resources.
  std::vector<RewardData> returns{RewardData::Hero(hero.sourceId, hero.rarity)};
  Append(returns, hero.GetUsedResources());
  return returns;
}

void ViewDismissalReset::Dismiss() {
  Dismissal::Reset(*selection.front());
  AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
}

int ViewDismissalReset::GetGemPrice() const { return Dismissal::kResetGems; }

UserHeroList ViewDismissalReverse::GetCandidates(const UserHeroList& ownHeroes) const {
  // Recruits are already filtered out, so the copy held back is the best of the remaining ones.
  return Dismissal::GetReversible(ownHeroes);
}

std::vector<RewardData> ViewDismissalReverse::GetReturns() const {
  return Dismissal::GetReverseRewards(*selection.front());
}

void ViewDismissalReverse::Dismiss() { Dismissal::Reverse(*selection.front()); }

int ViewDismissalReverse::GetGemPrice() const { return Dismissal::kReverseGems; }

void LHeroDismissal::OnCreate() {
  // The order of DismissalTab must match that of tabViews. Reading the tab also puts it back to
  // Reset, so a request for another tab counts for one opening.
  const int tab = ToInt(std::exchange(curTab.Get(), DismissalTab::Reset));
  toggleTabs->Select(tab);
  // Connected after Select, so the first tab is shown by the explicit call below and not by the
  // signal.
  toggleTabs->onSelected.Connect(this, [this](int index) { OnClickTab(index); });
  OnClickTab(tab);
}

void LHeroDismissal::DressAhead(Node& copy) {
  LHeroDismissal* screen = copy.Get<LHeroDismissal>();
  // Read without resetting it, because the real opening still has to find the requested tab.
  const int tab = ToInt(curTab.Get());
  if (!screen || tab >= Count(screen->tabViews)) return;
  screen->OnClickTab(tab);
  // A hero of the fountain shows the shared level, and working that out orders the roster, which the copy leaves alone.
  if (ViewDismissal* view = screen->tabViews[tab]->Get<ViewDismissal>())
    view->DressAhead(HeroRoster::IsOrderedByLevel());
}

void LHeroDismissal::OnClickTab(int index) {
  for (int view = 0; view < Count(tabViews); ++view) tabViews[view]->SetActive(view == index);
}

}  // namespace qm
