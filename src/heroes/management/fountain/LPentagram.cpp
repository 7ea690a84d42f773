/*
 * Shows the heroes who share a level, and lets the player add or remove them and buy further
 * places. `OnShow` fills `placed` from the save, padded with nulls, and `GetSlot` turns an entry
 * into what its cell shows and what `ClickSlot` does. Adding or removing a hero changes both its
 * shared flag and its entry in `placed`, then `ReloadCells` redraws; the list is not sorted again
 * until the next opening. `DressAhead` prepares the same view on a hidden copy.
 */
#include "heroes/management/fountain/LPentagram.h"

#include "battle/play/HeroLobby.h"
#include "common/cells/CellHero.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/heroes/UserHero.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"

namespace qm {

namespace {

constexpr float kDisabledAlpha = 0.7f;

UserHeroData& Roster() { return SavePart<UserHeroData>(); }

/// The heroes in the fountain, the rarest first, in as many places as it has.
UserHeroList FountainHeroes() {
  UserHeroList placed = Filtered(Roster().GetOwnHeroes(), [](const auto& hero) { return hero->isSharedLevel; });
  // Negating the rarity puts the highest first in an ascending sort; equal rarities go by
  // `sourceId`.
  SortBy(placed, [](const auto& hero) { return std::pair(-ToInt(hero->rarity), hero->sourceId); });
  // Pads the list with nulls, which stand for both free and locked places, so an index into it is
  // also the place's number.
  placed.resize(StaticValue::MAX_CAPACITY_PENTAGON);
  return placed;
}

}  // namespace

REGISTER(CellPentagram)
REGISTER(PopupSelectHeroPentagram)
REGISTER(LPentagram)

namespace {

// The initialiser is there for its effect: it registers `DressAhead` under the screen's path
// during static initialisation.
const bool kIsPentagramDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::PENTAGRAM), &LPentagram::DressAhead);

}  // namespace

void CellPentagram::OnCreate() {
  // Reads `clickAction` at the time of the tap, so this one handler serves whatever `SetData`
  // stored last.
  btSlot->OnClick(this, [this] { clickAction(); });
}

void CellPentagram::SetData(const Data& data, Callback<> click) {
  clickAction = std::move(click);
  // Only places beyond the next one for sale are dimmed; that one shows its lock at full strength.
  btSlot->alpha = data.isDisable ? kDisabledAlpha : 1;
  plus->SetActive(!data.userHeroData && !data.isLock);
  iconLock->SetActive(data.isLock);
  maxLevel->SetActive(data.isMaxLevel);
  cellHero->Load(data.userHeroData ? std::make_shared<CellHeroData>(data.userHeroData) : nullptr);
}

void PopupSelectHeroPentagram::OnCreate() { btConfirm->OnClick(this, &PopupSelectHeroPentagram::ClickBtConfirm); }

void PopupSelectHeroPentagram::Open(Callback<std::shared_ptr<UserHero>> confirm) {
  // Starts each opening on the first candidate, as an index left from a longer list could lie past
  // the end of this one.
  selected = 0;
  const UserHeroList top = Roster().GetTopLevelHeroes();
  // Heroes already sharing are left out, and so are the top ones, whose levels the shared level is
  // taken from.
  candidates = Filtered(HeroUpgrade::Ranked(Roster().acquiredHeroes, false),
                        [&](const auto& hero) { return !hero->isSharedLevel && !Contains(top, hero); });
  scroller->Show<CellHero>(this, candidates.size(), [this](CellHero& cell, int index) {
    CellHeroData data(candidates[index]);
    data.isSelected = index == selected;
    data.clickAction = {this, [this, index](CellHeroData&) {
                          selected = index;
                          // Runs the cell callback again, which moves the mark from the old choice
                          // to the new one.
                          scroller->Refresh();
                        }};
    cell.Load(std::move(data));
  });
  // Hiding the button when there are no candidates is what keeps `candidates[selected]` valid in
  // `ClickBtConfirm`.
  btConfirm->SetActive(!candidates.empty());
  confirmAction = std::move(confirm);
}

void PopupSelectHeroPentagram::ClickBtConfirm() {
  // The callback is taken out before it is called, so one opening confirms at most one hero.
  std::exchange(confirmAction, {})(candidates[selected]);
  Close();
}

void LPentagram::OnShow() {
  ListenWhileShown(EventID::HandNavigation, this, &LPentagram::OnNextHandNavigation);
  // `ReloadCells` takes its number of cells from `placed`, so this has to come first.
  placed = FountainHeroes();
  ReloadCells();
  SetMainHeroes();
}

void LPentagram::SetMainHeroes() {
  const UserHeroList top = Roster().GetTopLevelHeroes();
  // The loop is bounded by the roster's list, so the layout must have a position and a level text
  // for every hero in it.
  for (int index = 0; index < Count(top); ++index) {
    HeroLobby::Place(top[index]->sourceId, HeroLobbyType::Pentagram, heroPositions[index], {}, true,
                     top[index]->skinId);
    ShowLevel(index, top);
  }
}

void LPentagram::ShowLevel(int index, const UserHeroList& top) {
  levelTexts[index]->SetText(Format(Localize("Lv.{0}"), top[index]->level));
  levelTexts[index]->color = index == Count(top) - 1 ? Color{0, 1, 1, 1} : Color::White();
}

void LPentagram::DressAhead(Node& copy) {
  LPentagram* screen = copy.Get<LPentagram>();
  if (!screen) return;
  const UserHeroList top = Roster().FindTopLevelHeroes();
  // Bounded by both counts, since fewer heroes than positions may be found.
  for (int index = 0; index < std::min(Count(top), Count(screen->heroPositions)); ++index) {
    HeroLobby::StandAhead(top[index]->sourceId, HeroLobbyType::Pentagram, *screen->heroPositions[index], true,
                          top[index]->skinId);
    screen->ShowLevel(index, top);
  }
  // A hero in the fountain shows the shared level, which working out would order the roster.
  screen->placed = FountainHeroes();
  // With every place null, `GetSlot` does not reach `GetSharingLevel`, so an empty fountain can be
  // shown without the roster being in order.
  if (Roster().isOrderByLevel || !AnyOf(screen->placed, [](const auto& hero) { return hero != nullptr; })) {
    screen->ReloadCells();
  }
}

CellPentagram::Data LPentagram::GetSlot(int index) const {
  // A hero in the place wins over any lock. The mark appears once the shared level reaches the cap
  // of the hero's rarity: at a shared level of 120, a cap of 100 shows it and a cap of 140 does
  // not.
  if (const std::shared_ptr<UserHero>& hero = placed[index])
    return {.userHeroData = hero, .isMaxLevel = Roster().GetSharingLevel() >= hero->rarityData()->maxLevelUpgrade};
  const int opened = Roster().GetOpenedPentagramSlot();
  // With 3 places opened, index 2 is free, index 3 is locked but for sale, and index 4 is locked
  // and disabled.
  return {.userHeroData = nullptr, .isLock = index >= opened, .isDisable = index > opened};
}

void LPentagram::ReloadCells() {
  scroller->Show<CellPentagram>(this, placed.size(), [this](CellPentagram& cell, int index) {
    cell.SetData(GetSlot(index), {this, [this, index] { ClickSlot(index); }});
  });
  txSlot->SetText(Format("{0}/{1}", Roster().GetFountainHeroes(), Roster().GetOpenedPentagramSlot()));
}

void LPentagram::ClickSlot(int index) {
  HandNavigation::NextIf(HandNavigationType::FountainChooseHero);
  const CellPentagram::Data slot = GetSlot(index);
  // A disabled place is locked as well, so it must be tested first, or it would offer a purchase
  // out of turn.
  if (slot.isDisable) {
    UIManager::ShowToastMessage("Unlock the preceding slot first.");
    AudioManager::PlaySfx(SoundType::Error);
  } else if (slot.isLock) {
    // The text is localized before the price goes in, so the notice is told not to look up the
    // finished sentence.
    UIManager::ShowNotice(
        {.content = Format(Localize("Spend {0} mana shards to open 1 slot?"), Roster().GetCostBuyPentagramSlot()),
         .isLocalizeContent = false,
         .popupType = PopupNoticeType::YesNo,
         .yesCallback = {this, &LPentagram::OnBuySlot}});
  } else if (slot.userHeroData) {
    UIManager::ShowNotice({.content = "Remove this hero from the Fountain of Life?",
                           .popupType = PopupNoticeType::YesNo,
                           .yesCallback = {this, [this, index] { OnRemoveSlot(index); }}});
  } else {
    UIManager::LoadUI<PopupSelectHeroPentagram>(UIKey::PENTAGRAM_SELECT)
        ->Open({this, [this, index](const std::shared_ptr<UserHero>& hero) { ConfirmHeroSharing(index, hero); }});
  }
}

void LPentagram::OnBuySlot() {
  // Read once, before the purchase, so that the price checked is the price consumed even if
  // opening a place changes the next quote.
  const int price = Roster().GetCostBuyPentagramSlot();
  if (ItemUtils::GetQuantityHave(ItemType::TOKEN_MANA_SHARD) < price)
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  // Shards are consumed after the roster accepts the purchase, so a refusal costs nothing.
  if (!Roster().BuyPentagramSlot()) return;
  ItemUtils::Consume(ItemType::TOKEN_MANA_SHARD, price, "buy_slot_fountain_of_life");
  ReloadCells();
  UIManager::ShowToastMessage(MessageTemplateType::PURCHASE_SUCCESS);
}

void LPentagram::OnRemoveSlot(int index) {
  // Needs a taken place, the only kind for which `ClickSlot` offers removal. The entry becomes
  // null and the others do not move up.
  std::exchange(placed[index], nullptr)->ShareLevel(false);
  ReloadCells();
  AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
}

void LPentagram::ConfirmHeroSharing(int index, const std::shared_ptr<UserHero>& hero) {
  hero->ShareLevel(true);
  placed[index] = hero;
  ReloadCells();
  Tracking();
}

void LPentagram::Tracking() const {
  const UserHeroList& top = Roster().GetTopLevelHeroes();
  FirebaseAnalyticsHelper::LogEvent("fountain_of_life", {{"unlocked_slots", Roster().GetFountainHeroes()},
                                                         {"highest_hero", top.front()->sourceData()->heroName},
                                                         {"lowest_hero", top.back()->sourceData()->heroName}});
}

void LPentagram::OnNextHandNavigation() {
  if (HandNavigation::currentType != HandNavigationType::FountainChooseHero) return;
  // The first null may be a locked place. With 2 places opened and both taken, it is index 2,
  // which is locked, so the hand is put away.
  const int firstFree = IndexOf(placed, nullptr);
  Node* cell = firstFree >= 0 && !GetSlot(firstFree).isLock ? scroller->CellAt(firstFree) : nullptr;
  cell ? HandNavigation::Active(cell) : HandNavigation::Deactive();
}

}  // namespace qm
