/*
 * Runs a hero's page in three modes: an owned hero, a gallery hero at full growth, and another
 * player's hero. The three public openers check that the hero exists and meet in Open, which
 * stores the mode and a battle snapshot, lays the page out on the first opening and draws the rest
 * from that snapshot. Actions on an owned hero change userHeroData first and then call
 * OnInfoChanged, which takes a new snapshot and redraws. Ways out to the town's screens leave
 * their choice in static fields before the page closes.
 */
#include "heroes/management/info/LHeroInfo.h"

#include "common/LobbyView.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/stats/BattleGearData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/Rarity.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/dismissal/LHeroDismissal.h"
#include "heroes/management/evolution/LEvolution.h"
#include "heroes/management/gear/LGearChange.h"
#include "heroes/management/gear/LGearInfo.h"
#include "heroes/management/info/ButtonGearLobby.h"
#include "heroes/management/info/HeroInfoPopups.h"
#include "heroes/management/info/LevelUpPanel.h"
#include "heroes/management/widgets/HeroShowcase.h"
#include "heroes/management/widgets/SkillPicker.h"

namespace qm {

namespace {

/// The item after or before `current`, round the ends.
template <class Item>
Item Neighbour(const std::vector<Item>& items, const Item& current, bool isNext) {
  // An item that is not in the list counts as the first one. The list must not be empty, since its
  // size is the divisor below.
  const int position = std::max(IndexOf(items, current), 0);
  // Stepping back adds the size less one instead of subtracting one, which keeps the sum from
  // going negative: among 5 items, the one before position 0 is (0 + 4) % 5 = 4, and the one after
  // position 4 is (4 + 1) % 5 = 0.
  return items[(position + (isNext ? 1 : Count(items) - 1)) % Count(items)];
}

std::vector<HeroID> GetSortedGallery() {
  std::vector<HeroID> ids = Mapped(StaticTable<StaticUnitData>().heroes, &HeroData::id);
  // The tier is negated so that higher tiers come first in an ascending sort; heroes of one tier
  // follow by id.
  SortBy(ids, [](HeroID id) { return std::pair(-ToInt(TierOf(id)), id); });
  return ids;
}

// Exists for the side effect of its initializer, which hands DressAhead to ArtAhead under this
// page's key during static initialization.
const bool kIsHeroInfoDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::HERO_INFO), &LHeroInfo::DressAhead);

}  // namespace

REGISTER(LHeroInfo)

void LHeroInfo::DressAhead(Node& copy) {
  LHeroInfo* screen = copy.Get<LHeroInfo>();
  const std::shared_ptr<UserHero> hero = HeroRoster::GetData(firstListedHero);
  // If the list has named no hero that can be found, the copy stays undressed.
  if (!screen || !hero || !hero->sourceData()) return;
  // SetupLayout reads infoType, so the mode must be set before it.
  screen->infoType = InfoType::Acquired;
  screen->SetupLayout();
  // The hero's level is not asked: a hero of the fountain would order the roster to find it.
  screen->showcase->DressAhead(*hero->sourceData());
  screen->showcase->ShowRarity(hero->rarity);
}

void LHeroInfo::OnCreate() {
  btPrev->OnClick(this, [this] { ChangeHero(false); });
  btNext->OnClick(this, [this] { ChangeHero(true); });
  btInfoStats->OnClick(this, [this] { UIManager::LoadUI<PopupHeroStats>(UIKey::HERO_STATS)->Open(curStats); });
  btResetLevel->OnClick(this, &LHeroInfo::ClickBtResetLevel);
  btRetire->OnClick(this, &LHeroInfo::ClickBtRetire);
  btEvolve->OnClick(this, &LHeroInfo::ClickBtEvolve);
  // The level-up panel's own evolve button, shown at a level cap, leads to the same place as the
  // page's.
  levelUp->btGoToEvolve->OnClick(this, &LHeroInfo::ClickBtEvolve);
  levelUp->onLevelUp.Connect(this, [this] { OnLevelUp(); });
  btAutoEquip->OnClick(this, &LHeroInfo::ClickBtEquipAll);
  btUnequip->OnClick(this, &LHeroInfo::ClickBtUnequip);
  btTrial->OnClick(this, [this] { HeroShowcase::BeginTrial(battleData.id); });
  tabs->onSelected.Connect(this, [this](int index) { OnSwitchTab(index); });
  // An element's position becomes its slot, so the elements must be listed in the order of
  // GearSlotType.
  for (int slot = 0; slot < Count(gearElements); ++slot)
    gearElements[slot]->Init(static_cast<GearSlotType>(slot), {this, &LHeroInfo::ClickGearElement});
  HandNavigation::Offer(HandNavigationType::GearAutoEquip, btAutoEquip);
  sortedAcquiredHeroes = HeroUpgrade::Ranked(HeroRoster::GetAcquiredHeroes(), true);
}

void LHeroInfo::OnShow() {
  ListenWhileShown(EventID::ShowBagFromGearChange, this, &LHeroInfo::ListenOnClose);
  ListenWhileShown(EventID::HandNavigation, this, &LHeroInfo::OnNextHandNavigation);
  // Gear is also changed from popups above this page, which report it through these events;
  // without them the page would keep showing the old gear and stats.
  for (const EventID event : {EventID::ChangeGear, EventID::EnhanceGear, EventID::UnequipGear})
    ListenWhileShown(event, this, &LHeroInfo::OnInfoChanged);
  HeroRoster::OrderAcquiredHeroes();
}

void LHeroInfo::OnHide() { PostEvent(EventID::CloseHeroInfo); }

void LHeroInfo::Back() {
  BaseUI::Back();
  TutorialController::Next();
}

void LHeroInfo::OpenUserHero(int64_t inventoryId) {
  userHeroData = HeroRoster::GetData(inventoryId);
  // userHeroData is replaced before this check, so it is null while the page closes; OnInfoChanged
  // guards against that.
  if (!userHeroData) return Close();
  Open(InfoType::Acquired, BattleHeroData(*userHeroData));
}

void LHeroInfo::OpenGalleryHero(HeroID id) {
  const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(id);
  if (!hero) return Close();
  const Rarity rarity = hero->GetMaxUpgradeRarity();
  // The gallery shows the hero as strong as it can get: at its highest rarity and at the level cap
  // of that rarity.
  Open(InfoType::Gallery, {id, rarity, StaticTable<StaticUnitData>().GetRarityData(rarity)->maxLevelUpgrade});
}

void LHeroInfo::OpenOtherHero(const BattleHeroData& hero) {
  if (!hero.sourceData()) return Close();
  Open(InfoType::OtherPlayer, hero);
}

void LHeroInfo::Open(InfoType type, BattleHeroData hero) {
  // Must be read before battleData is replaced: an id of None means that no hero has been shown
  // yet. Since the layout is set up only then, browsing with the arrows keeps the tab the player
  // chose.
  const bool isFirst = battleData.id == HeroID::None;
  infoType = type;
  battleData = std::move(hero);
  if (isFirst) SetupLayout();
  showcase->Load(*battleData.sourceData());
  showcase->ShowRarity(battleData.rarity);
  LoadDynamicInfo();
}

void LHeroInfo::SetupLayout() {
  const bool showsGear = infoType != InfoType::Gallery && CampaignUtils::IsTownOpen();
  uiAcquiredHero->SetActive(infoType == InfoType::Acquired);
  btTrial->SetActive(infoType == InfoType::Gallery);
  btPrev->SetActive(infoType != InfoType::OtherPlayer);
  btNext->SetActive(infoType != InfoType::OtherPlayer);
  btAutoEquip->SetActive(showsGear);
  btUnequip->SetActive(showsGear);
  // The page starts on the gears if they can be shown, and otherwise on the skills, because the
  // toggle of the gears tab is hidden below.
  const int tab = ToInt(showsGear ? InfoTab::Gears : InfoTab::Skills);
  tabs->Select(tab);
  // Called outright, so that the views match the tab whether or not Select reports the change.
  OnSwitchTab(tab);
  tabs->Toggles()[ToInt(InfoTab::Gears)]->SetActive(showsGear);
}

void LHeroInfo::LoadDynamicInfo() {
  // The panel and the side buttons read userHeroData, which the other two modes do not set.
  if (infoType == InfoType::Acquired) {
    levelUp->Load(userHeroData);
    LoadSideButtons();
  }
  LoadStats();
  LoadGears();
  skills->Load(*battleData.sourceData(), battleData.level);
}

void LHeroInfo::LoadSideButtons() {
  const bool isOpen = CampaignUtils::IsTownOpen();
  const bool isCommon = TierOf(battleData.id) == Tier::R;
  // A shared level is not the hero's own to reset, and at level 1 there is nothing to give back.
  btResetLevel->SetActive(isOpen && !userHeroData->isSharedLevel && userHeroData->level > 1);
  // Heroes of tier R are offered retirement and the others evolution, so the two buttons never
  // show together.
  btRetire->SetActive(isOpen && isCommon);
  btEvolve->SetActive(isOpen && !isCommon && userHeroData->IsReadyToEvolve());
}

void LHeroInfo::LoadStats() {
  // The player's team modifiers count for owned heroes alone. The result is kept because the stats
  // popup shows the same values.
  curStats = infoType == InfoType::Acquired ? battleData.GetStats(GameData::userData->GetTeamModifiers())
                                            : battleData.GetStats();
  txLevel->SetText(Format(Localize("Lv.{0}"), battleData.level));
  txHp->SetText(Extensions::ToStringStat(curStats.maxHp));
  txAttack->SetText(Extensions::ToStringStat(curStats.attack));
  txDef->SetText(Extensions::ToStringStat(curStats.def));
  txCrit->SetText(Format("{0:p1}", curStats.critRate));
  txPower->SetText(Extensions::ToStringN(curStats.GetCombatPower()));
}

// Null if the slot is empty. The pointer leads into battleData.gears, so it must not be kept past
// the next change of battleData.
const BattleGearData* LHeroInfo::GearIn(GearSlotType slot) const {
  return FindIf(battleData.gears, [=](const BattleGearData& gear) { return gear.gearData()->slot == slot; });
}

void LHeroInfo::LoadGears() {
  bool canFillAny = false;
  for (const Ref<ButtonGearLobby>& element : gearElements) {
    // The mode is tested first because userHeroData may be null in the other modes.
    const bool canFill =
        infoType == InfoType::Acquired && HeroUpgrade::CanFillEmptySlot(*userHeroData, element->slotType);
    element->Load(GearIn(element->slotType));
    element->SetNotify(canFill);
    canFillAny |= canFill;
  }
  notifyEquip->SetActive(canFillAny);
}

void LHeroInfo::OnInfoChanged() {
  if (infoType != InfoType::Acquired || !userHeroData) return;
  // battleData is a snapshot, so a change to the hero stays invisible until it is taken again;
  // level, stats and gear are all drawn from it.
  battleData = BattleHeroData(*userHeroData);
  LoadDynamicInfo();
}

void LHeroInfo::OnLevelUp() {
  OnInfoChanged();
  fxLevelUp->Play();
  showcase->heroModel->ResetAnimation();
}

void LHeroInfo::OnSwitchTab(int index) {
  for (int view = 0; view < Count(tabViews); ++view) tabViews[view]->SetActive(view == index);
  skills->UncheckSkill();
}

void LHeroInfo::OnNextHandNavigation() {
  if (infoType != InfoType::Acquired || HandNavigation::currentType != HandNavigationType::GearInfo) return;
  // The hand points at the first slot that shows gear, and is put away if there is none.
  const auto* worn = FindIf(gearElements, [](const auto& element) { return element->HoldsGear(); });
  worn ? HandNavigation::Active(*worn) : HandNavigation::Deactive();
}

void LHeroInfo::ChangeHero(bool isNext) {
  // While the level-up button is held, levels go on being bought; changing heroes now would spend
  // them on the next one.
  if (levelUp->flagLevelUp) return;
  if (infoType == InfoType::Gallery) {
    OpenGalleryHero(Neighbour(GetSortedGallery(), battleData.id, isNext));
  } else {
    OpenUserHero(Neighbour(sortedAcquiredHeroes, userHeroData, isNext)->id);
  }
  TutorialController::Next();
}

void LHeroInfo::ClickBtEquipAll() {
  // The tutorial moves on even if no gear turns out to fit.
  HandNavigation::NextIf(HandNavigationType::GearAutoEquip);
  if (!HeroUpgrade::AutoEquip(*userHeroData)) return UIManager::ShowToastMessage("No gear in the bag fits this hero.");
  OnInfoChanged();
  AudioManager::PlaySfx(AudioTag::SFX_EQUIP);
}

void LHeroInfo::ClickBtUnequip() {
  // With nothing worn there is neither a refresh nor a sound.
  if (battleData.gears.empty()) return;
  userHeroData->RemoveAllGears();
  OnInfoChanged();
  AudioManager::PlaySfx(AudioTag::SFX_UNEQUIP);
}

// For a hero that is not owned, worn gear opens for reading and an empty slot does nothing. For an
// owned one, worn gear opens with its actions, and an empty slot opens the choice of gear for that
// slot.
void LHeroInfo::ClickGearElement(GearSlotType slot) {
  if (infoType != InfoType::Acquired) {
    if (const BattleGearData* gear = GearIn(slot)) UIManager::ShowInfoGear(*gear, false);
  } else if (const std::shared_ptr<UserGear> gear = userHeroData->GetEquippedGearBySlot(slot)) {
    const Ref<LGearInfo> popup = UIManager::ShowInfoGear(gear, false, false);
    popup->CheckEnhance();
    popup->CheckLock();
    popup->CheckEquip(userHeroData->id);
  } else {
    UIManager::LoadUI<LGearChange>(UIKey::GEAR_CHANGE)->Open(userHeroData->id, slot);
  }
}

void LHeroInfo::ClickBtResetLevel() {
  LHeroDismissal::curTab = DismissalTab::Reset;
  // The screen is loaded by its key alone, so the tab and the hero travel in static fields, which
  // must be written before LeaveForTown.
  ViewDismissalReset::selectingHeroId = userHeroData->id;
  LeaveForTown(UIKey::HERO_DISMISSAL);
}

void LHeroInfo::ClickBtRetire() {
  LHeroDismissal::curTab = DismissalTab::Retire;
  LeaveForTown(UIKey::HERO_DISMISSAL);
}

void LHeroInfo::ClickBtEvolve() {
  // Handed over in a static field, as in ClickBtResetLevel, before the screen is loaded.
  LEvolution::navigationHeroId = userHeroData->id;
  LeaveForTown(UIKey::HERO_EVOLUTION);
}

// Closes this page first, then turns the lobby to the town, and last loads the screen, so that it
// opens over the town.
void LHeroInfo::LeaveForTown(std::string_view key) {
  Close();
  PostEvent(EventID::OpenLobbyTab, LobbyTab::Town);
  UIManager::LoadUI(key);
}

}  // namespace qm
