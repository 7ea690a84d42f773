/*
 * Lets the player pick a main hero and spend others to evolve it. The choice lives in
 * `mainHeroData` and `food`: `SetMainHero` replaces the first and sizes the second, `ToggleFood`
 * fills it, and `Refresh` redraws slots, buttons and list from both. `ReloadCells` rebuilds
 * `filterHeroes` and must run before `SetMainHero`, which searches that list for food. `Evolve`
 * changes the roster first, then waits out the effect under `isEvolving` before it rebuilds the
 * screen.
 */
#include "heroes/management/evolution/LEvolution.h"

#include "battle/play/HeroLobby.h"
#include "common/LobbyView.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/widgets/FactionFilter.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/items/RewardData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/evolution/Evolution.h"
#include "heroes/management/evolution/EvolutionPopups.h"
#include "heroes/management/info/LHeroInfo.h"

namespace qm {

namespace {

constexpr float kEvolveSeconds = 2;
constexpr float kEmptySlotAlpha = 0.5f;
/// The hand's steps, by the cell that each points at.
constexpr std::array kGuidedCells{HandNavigationType::EvolutionHeroMain, HandNavigationType::EvolutionHeroFood_1,
                                  HandNavigationType::EvolutionHeroFood_2};

}  // namespace

REGISTER(LEvolution)

void LEvolution::OnCreate() {
  factionFilter->Init({this, [this](FactionType) {
                         ReloadCells();
                         SetMainHero(nullptr);
                       }});
  btEvolve->OnClick(this, &LEvolution::ClickBtEvolve);
  btAuto->OnClick(this, &LEvolution::ClickBtAuto);
  btGuide->OnClick(this, [this] {
    UIManager::LoadUI<LEvolutionGuide>(UIKey::HERO_EVOLUTION_GUIDE, {.isOverlay = true})
        ->Open(mainHeroData ? mainHeroData->sourceId : HeroID::None);
  });
  HandNavigation::Offer(HandNavigationType::ClickButtonEvolve, btEvolve);
}

void LEvolution::OnShow() {
  ListenWhileShown(EventID::HandNavigation, this, &LEvolution::OnNextHandNavigation);
  ReloadCells();
  // Called with null too, so that a reopened screen drops the hero and food of its last use.
  SetMainHero(navigationHeroId ? HeroRoster::GetData(*navigationHeroId) : nullptr);
}

void LEvolution::Back() {
  // `Evolve` has rebuilding left to do after its wait, so Back is ignored until it clears the
  // flag.
  if (!isEvolving) BaseUI::Back();
}

void LEvolution::Close() {
  BaseUI::Close();
  // Taking the id out as it is read keeps the next opening from choosing this hero again. The
  // roster is asked because the hero may have been consumed while the screen was open.
  const std::optional<int64_t> heroId = std::exchange(navigationHeroId.Get(), std::nullopt);
  if (!heroId || !HeroRoster::IsAcquiredHero(*heroId)) return;
  PostEvent(EventID::OpenLobbyTab, LobbyTab::Hero);
  UIManager::LoadUI<LHeroInfo>(UIKey::HERO_INFO)->OpenUserHero(*heroId);
}

void LEvolution::ReloadCells() {
  // Heroes with no next requirement are left out here, so a listed hero can be asked for one.
  filterHeroes = Filtered(HeroRoster::GetHeroByFaction(factionFilter->curFaction),
                          [](const auto& hero) { return !hero->isRecruit() && hero->GetNextEvolutionRequirement(); });
  if (isGuideQuestNavigation) {
    // False sorts before true, so the starter's copies lead. With copies 7 and 12 and another hero
    // 3, the keys (false, 7), (false, 12), (true, 3) give the order 7, 12, 3.
    SortBy(filterHeroes,
           [](const auto& hero) { return std::pair(hero->sourceId != HeroRoster::GetStarterHero(), hero->id); });
  } else {
    SortByDescending(filterHeroes, [](const auto& hero) {
      return std::tuple(hero->IsReadyToEvolve(), hero->rarity, hero->sourceId);
    });
  }
  scroller->Show<CellHero>(this, filterHeroes.size(), [this](CellHero& cell, int index) { cell.Load(GetCell(index)); });
  scroller->SetScroll(0);
}

CellHeroData LEvolution::GetCell(int index) {
  const std::shared_ptr<UserHero>& hero = filterHeroes[index];
  CellHeroData cell(hero);
  cell.cellIndex = index;
  cell.clickAction = {this, &LEvolution::OnClickCellHero};
  // With no main hero each cell offers itself as one; otherwise only the main hero's own cell
  // comes here. `hero` is not null, so a null `mainHeroData` leaves `isSelected` false.
  if (!mainHeroData || hero == mainHeroData) {
    cell.isSelected = hero == mainHeroData;
    cell.isMaxed = hero->IsMaxedEvolution();
    cell.isNotify = hero->IsReadyToEvolve();
  } else {
    // `OnClickCellHero` ignores locked cells, so this flag is also what keeps unsuitable heroes
    // out of `food`.
    cell.isLocked = !hero->CanBeFood(mainHeroData->id);
    cell.isFooded = Contains(food, hero);
    cell.isArrowUp = !cell.isLocked && !cell.isFooded;
  }
  return cell;
}

void LEvolution::SetMainHero(std::shared_ptr<UserHero> hero) {
  // A grade with no next step, such as a damaged save's, has nothing to ask for.
  if (hero && (hero->IsMaxedEvolution() || !hero->GetNextEvolutionRequirement())) hero = nullptr;
  mainHeroData = std::move(hero);
  // `GetFoodNeeded` reads `mainHeroData`, so this must follow the assignment. A requirement of 2
  // gives two null slots, and no main hero gives an empty list. Food placed for the previous
  // choice is dropped either way.
  food.assign(GetFoodNeeded(), nullptr);
  // Clearing the pointer along with storing the figure makes the next choice place a new one.
  if (!mainHeroData && heroModel) std::exchange(heroModel, nullptr)->Store();
  for (Node* part : {groupInfo.Get(), groupCells.Get(), &btEvolve->GetNode()}) part->SetActive(mainHeroData != nullptr);
  guide->SetActive(!mainHeroData);
  if (mainHeroData) ShowMainHero();
  Refresh();
}

void LEvolution::ShowMainHero() {
  const RarityData& grade = *mainHeroData->rarityData();
  txHeroName->SetText(mainHeroData->sourceData()->heroName);
  txRarity->SetText(grade.GetRarityName());
  txHeroName->color = txRarity->color = grade.textColor;
  badgeRarity->SetPicture(grade.icBadge);
  if (!ShowsMainHero()) PlaceMainHeroModel();
  CellHeroData cell(mainHeroData);
  cell.clickAction = {this, [this](CellHeroData&) { SetMainHero(nullptr); }};
  cellMainHero->Load(std::move(cell));
  fxSetHero->Play();

  // The list is scrolled to the first usable hero only when the main hero is ready to evolve;
  // otherwise it stays where the player left it.
  const auto* firstFood = FindIf(filterHeroes, [this](const auto& hero) { return hero->CanBeFood(mainHeroData->id); });
  if (firstFood && mainHeroData->IsReadyToEvolve()) scroller->ScrollToIndex(IndexOf(filterHeroes, *firstFood), true);
}

/// A figure still standing, as after an evolution, stays where it is.
bool LEvolution::ShowsMainHero() const {
  // The match is by kind of hero and skin, not by the owned copy, so switching between two like
  // copies keeps the same figure.
  return heroModel && heroModel->IsActive() && heroModel->heroData->id == mainHeroData->sourceId &&
         heroModel->skinId == mainHeroData->skinId;
}

void LEvolution::PlaceMainHeroModel() {
  if (heroModel) heroModel->Store();
  heroModel =
      &HeroLobby::Place(mainHeroData->sourceId, HeroLobbyType::Evolution, heroPosition, {}, true, mainHeroData->skinId);
}

int LEvolution::GetFoodNeeded() const {
  // The requirement is dereferenced unchecked: `SetMainHero` turns a hero without one into null
  // before it calls this.
  return mainHeroData ? mainHeroData->GetNextEvolutionRequirement()->quantity : 0;
}

void LEvolution::Refresh() {
  for (int slot = 0; slot < Count(cellFoodHeroes); ++slot) {
    CellHero& cell = *cellFoodHeroes[slot];
    // A slot has three states. With `food` holding a hero and a null, the first cell shows the
    // hero, the second the requirement at half alpha, and a third would be hidden as beyond what
    // this grade asks.
    const bool isFilled = HasIndex(food, slot) && food[slot];
    cell.Get<Widget>()->alpha = isFilled ? 1 : kEmptySlotAlpha;
    if (isFilled) {
      CellHeroData data(food[slot]);
      data.clickAction = {this, [this, hero = food[slot]](CellHeroData&) { ToggleFood(hero); }};
      cell.Load(std::move(data));
    } else if (HasIndex(food, slot)) {
      cell.LoadRequirement(mainHeroData->sourceId, *mainHeroData->GetNextEvolutionRequirement());
    } else {
      cell.Hide();
    }
  }
  // Looks at the whole roster, not at the filtered list, so the faction chosen does not affect the
  // button.
  btAuto->SetActive(AnyOf(HeroRoster::GetOwnHeroes(), &UserHero::CanAutoFuse));
  // Until every copy is placed a tap does nothing, so the button says so by its colour.
  Extensions::Active(*btEvolve, !Contains(food, nullptr));
  // Has `GetCell` work out the marks again, as placing or removing food changes them on cells
  // other than the one tapped.
  scroller->Refresh();
}

void LEvolution::FollowGuide(int cellIndex) {
  // A step's place in `kGuidedCells` is also the list index of its cell. During
  // `EvolutionHeroFood_1` a tap on cell 1 moves the guide on and a tap elsewhere ends it; during
  // steps not listed the index is negative and nothing happens.
  const int guidedCell = IndexOf(kGuidedCells, HandNavigation::currentType);
  if (guidedCell >= 0) guidedCell == cellIndex ? HandNavigation::Next() : HandNavigation::Deactive();
}

void LEvolution::OnClickCellHero(CellHeroData& cell) {
  // Comes before the lock test, so a tap on a locked cell still counts as leaving the guide.
  FollowGuide(cell.cellIndex);
  if (cell.isLocked) return;
  const std::shared_ptr<UserHero> hero = cell.userHeroData;
  if (hero == mainHeroData) return SetMainHero(nullptr);
  if (mainHeroData) return ToggleFood(hero);
  if (hero->IsMaxedEvolution()) return UIManager::ShowToastMessage("Already at max evolution grade.");
  SetMainHero(hero);
}

void LEvolution::ToggleFood(const std::shared_ptr<UserHero>& hero) {
  const bool isPlaced = Contains(food, hero);
  // From slots {A, null}, tapping A empties slot 0, while tapping B fills slot 1. Once both are
  // full, a tap on C finds no null, gets a negative slot and changes nothing. A gap is filled by
  // the next hero placed.
  const int slot = isPlaced ? IndexOf(food, hero) : IndexOf(food, nullptr);
  if (slot >= 0) food[slot] = isPlaced ? nullptr : hero;
  Refresh();
}

void LEvolution::ClickBtEvolve() {
  HandNavigation::NextIf(HandNavigationType::ClickButtonEvolve);
  // `food` is empty while `Evolve` waits, so the null test alone would let a second tap through;
  // `isEvolving` stops it. It is also empty with no main hero, but then the button is hidden,
  // which `*mainHeroData` below relies on.
  if (isEvolving || Contains(food, nullptr)) return;
  UIManager::LoadUI<PopupEvolutionDetails>(UIKey::EVOLUTION_DETAILS)->Open(*mainHeroData, {this, [this] {
                                                                                             Start(Evolve());
                                                                                           }});
}

Routine LEvolution::Evolve() {
  // The evolution is done before the effect starts, so the wait below is for show. The exchange
  // leaves `food` empty, and the screen no longer lists the consumed heroes as placed.
  std::vector<RewardData> refund = Evolution::Evolve(*mainHeroData, std::exchange(food, {}));
  // Makes `Close` return to the page of the hero just evolved, even if the player came from
  // another's.
  if (navigationHeroId) navigationHeroId = mainHeroData->id;
  isEvolving = true;
  UIManager::ActiveShield(true);
  AudioManager::PlaySfx(sfxEvolve);
  fxEvolve->Play();
  co_await RealSeconds(kEvolveSeconds);

  isEvolving = false;
  fxEvolve->Stop();
  AudioManager::PlaySfx(sfxEvolveDone);
  UIManager::ActiveShield(false);
  UIManager::ShowRewards(std::move(refund));
  // The consumed heroes must leave the list before `SetMainHero` searches it. Setting the same
  // hero again sizes `food` for its new grade, or clears the choice if there is no further step.
  ReloadCells();
  SetMainHero(mainHeroData);
}

void LEvolution::ClickBtAuto() {
  const auto fuse = [this] {
    std::vector<RewardData> outcome = Evolution::AutoFuse();
    // Cleared before the reload because `GetCell` compares each hero with it, and the fusing may
    // have used that hero up. `SetMainHero` then empties the slots and puts the figure away.
    mainHeroData = nullptr;
    ReloadCells();
    SetMainHero(nullptr);
    UIManager::ShowRewards(std::move(outcome), false);
  };
  UIManager::ShowNotice(
      {.content = "Automatically evolve your <color=cyan>RARE</color> and <color=purple>ELITE</color> heroes?",
       .popupType = PopupNoticeType::YesNo,
       .yesCallback = {this, fuse}});
}

void LEvolution::OnNextHandNavigation() {
  const int guidedCell = IndexOf(kGuidedCells, HandNavigation::currentType);
  if (guidedCell < 0) return;
  // The list may have no cell at that index, for example when the filter leaves too few heroes;
  // the hand is then put away.
  Node* cell = scroller->CellAt(guidedCell);
  cell ? HandNavigation::Active(cell) : HandNavigation::Deactive();
}

}  // namespace qm
