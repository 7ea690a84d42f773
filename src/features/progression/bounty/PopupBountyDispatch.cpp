/*
 * Lets the player put together a party for one quest and send it off. The chosen ids live in
 * `usedHeroes` and are mirrored in the slot cells; taps on the list, taps on a slot and auto fill
 * all change both together. Each such change ends in CheckRequirements, which updates the ticks,
 * the send button and the selection marks in the list. Open must set the quest before anything
 * else, because the limits and checks are read from it.
 */
#include "features/progression/bounty/PopupBountyDispatch.h"

#include <utility>

#include "common/cells/CellHero.h"
#include "common/widgets/FactionFilter.h"
#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/heroes/HeroRoster.h"
#include "data/units/FactionData.h"
#include "data/units/RarityData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/progression/bounty/BountyParty.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(CellBountyDispatch)
REGISTER(PopupBountyDispatch)

void CellBountyDispatch::Initialize(Callback<std::int64_t> clickAction) {
  Get<Button>()->OnClick(this, [this, clickAction] {
    // An empty slot has no hero to report, so tapping it does nothing.
    if (heroId != kEmpty) clickAction(heroId);
  });
}

void CellBountyDispatch::Reset() {
  heroId = kEmpty;
  cellHero->Hide();
}

void CellBountyDispatch::AddHero(std::int64_t id) {
  heroId = id;
  if (const auto hero = HeroRoster::GetData(id)) cellHero->Load(CellHeroData(hero));
}

void PopupBountyDispatch::OnCreate() {
  btSend->OnClick(this, &PopupBountyDispatch::ClickBtDispatch);
  btAutoFill->OnClick(this, &PopupBountyDispatch::ClickBtAutoFill);
  factionFilter->Init({this, &PopupBountyDispatch::OnFilterFaction});
  for (CellBountyDispatch* cell : cells) cell->Initialize({this, &PopupBountyDispatch::OnClickCellDispatch});
}

void PopupBountyDispatch::Open(std::shared_ptr<UserBounty> quest) {
  uBounty = std::move(quest);
  Show();
  LoadQuestInfo();
  ReloadCells(FactionType::None);
  // Comes last because the rows above were listed while `usedHeroes` could still hold the party of
  // an earlier opening. Clearing it and refreshing the list removes those marks.
  SetParty({});
}

void PopupBountyDispatch::LoadQuestInfo() {
  const RarityData& rarity = *uBounty->rarityData()->GetConvertedRarityData();
  txRarity->SetText(Format("{0}\n{1}", Localize("Bounty Quest"), rarity.GetRarityName()));
  txRarity->color = rarity.textColor;
  icRarity->SetPicture(rarity.icGem);
  // The quest needs one hero for each required faction. With three factions, slots 0 to 2 are
  // shown and the rest hidden; a slot whose faction has no record stays visible without an icon.
  for (int i = 0; i < Count(cells); ++i) {
    const FactionType* required = ItemAt(uBounty->requiredFactions, i);
    const FactionData* faction = required ? StaticTable<StaticUnitData>().factions.GetData(*required) : nullptr;
    cells[i]->SetActive(required != nullptr);
    factionIcons[i]->SetActive(faction != nullptr);
    if (faction) factionIcons[i]->SetPicture(faction->icon);
  }
  btAutoFill->SetActive(VipUtils::IsUnlockedBountyAutoFill());
}

void PopupBountyDispatch::ReloadCells(FactionType faction) {
  // The party is left alone, so chosen heroes stay in it even when the filter no longer lists
  // them.
  const UserHeroList heroes = BountyParty::GetListedHeroes(faction);
  heroList->Show<CellHero>(this, heroes.size(), [this, heroes](CellHero& cell, int i) { LoadCell(cell, heroes[i]); });
  heroList->SetScroll(0);
}

void PopupBountyDispatch::LoadCell(CellHero& cell, const std::shared_ptr<UserHero>& hero) {
  CellHeroData data(hero);
  data.isLocked = hero->IsDoingBounty();
  data.isSelected = Contains(usedHeroes, hero->id);
  // The callback holds its own shared pointer, which keeps the hero alive as long as the cell can
  // be tapped.
  data.clickAction = {this, [this, hero](CellHeroData&) { OnClickCellHero(*hero); }};
  cell.Load(std::move(data));
  cell.buttonComponent->sound = ToString(SoundType::Select);  // Choosing a hero, not pressing a button.
}

void PopupBountyDispatch::CheckRequirements() {
  const BountyParty::Check check = BountyParty::CheckRequirements(*uBounty, usedHeroes);
  txRarityMatched->SetText(Format("{0}/{1}", check.matchedRarity, uBounty->rarityData()->requireHeroMatchRarity));
  rarityTick->SetActive(check.hasRarity);
  // The index test must come first: `hasFaction` has one entry for each required faction, which
  // can be fewer than the ticks.
  for (int i = 0; i < Count(factionTicks); ++i) factionTicks[i]->SetActive(i < maxHeroes() && check.hasFaction[i]);
  Extensions::Active(*btSend, check.IsMet(), ColorButton::Orange);
  heroList->Refresh();
}

// Replaces the whole party. The list and the slots are both emptied first, and the requirements
// are checked once at the end and not for each hero.
void PopupBountyDispatch::SetParty(const std::vector<std::int64_t>& heroIds) {
  usedHeroes.clear();
  for (CellBountyDispatch* cell : cells) cell->Reset();
  for (const std::int64_t id : heroIds) AddHero(id);
  CheckRequirements();
}

// Leaves the check to the caller, and ignores the hero when the party is full.
void PopupBountyDispatch::AddHero(std::int64_t id) {
  // Takes the first free slot, so slot order can differ from the order chosen. If the first of
  // three heroes is removed and another added, the newcomer stands in slot 0 but is last in
  // `usedHeroes`.
  const auto* slot = FindBy(cells, &CellBountyDispatch::heroId, CellBountyDispatch::kEmpty);
  // The hidden slots beyond the quest's size are empty too, so a free slot alone does not mean
  // there is room.
  if (!slot || Count(usedHeroes) >= maxHeroes()) return;
  usedHeroes.push_back(id);
  (*slot)->AddHero(id);
}

void PopupBountyDispatch::RemoveHero(std::int64_t id) {
  std::erase(usedHeroes, id);
  if (const auto* slot = FindBy(cells, &CellBountyDispatch::heroId, id)) (*slot)->Reset();
  CheckRequirements();
}

// A tap toggles: a chosen hero leaves the party and another joins it. Heroes already on a bounty
// are listed but do not react.
void PopupBountyDispatch::OnClickCellHero(const UserHero& hero) {
  if (hero.IsDoingBounty()) return;
  if (Contains(usedHeroes, hero.id)) return RemoveHero(hero.id);
  AddHero(hero.id);
  CheckRequirements();
}

void PopupBountyDispatch::OnClickCellDispatch(std::int64_t id) { RemoveHero(id); }

void PopupBountyDispatch::OnFilterFaction(FactionType type) { ReloadCells(type); }

// Discards what was chosen by hand. The proposal may fall short, in which case the send button
// stays off.
void PopupBountyDispatch::ClickBtAutoFill() { SetParty(BountyParty::AutoFill(*uBounty)); }

void PopupBountyDispatch::ClickBtDispatch() {
  Close();
  uBounty->Dispatch(usedHeroes);
  // Posted after the dispatch, because the board reloads on this event and must find the quest
  // already under way.
  PostEvent(EventID::StartBountyQuest);
}

int PopupBountyDispatch::maxHeroes() const { return Count(uBounty->requiredFactions); }

}  // namespace qm
