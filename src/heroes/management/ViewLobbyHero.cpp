/*
 * Runs the lobby's hero tab as two pages, the list of owned heroes and the gallery of cards, and
 * ViewLobbyHero activates one page at a time. The list is rebuilt whole from HeroRoster when it is
 * shown, when its faction filter changes and when CloseHeroInfo arrives. Buying slots goes from
 * button to confirmation to purchase, and the last step reads price and balance afresh. The
 * gallery makes its cards once, in OnCreate, and on each show only calls CheckAcquire on them.
 */
#include "heroes/management/ViewLobbyHero.h"

#include "common/cells/CellHero.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "common/widgets/FactionFilter.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/units/HeroData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/TutorialType.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/gallery/LGalleryHero.h"
#include "heroes/management/info/LHeroInfo.h"

namespace qm {

REGISTER(HeroInventory)
REGISTER(HeroGallery)
REGISTER(ViewLobbyHero)

void HeroInventory::OnCreate() {
  btnPurchaseSlot->OnClick(this, &HeroInventory::ClickBtPurchaseSlot);
  factionFilter->Init({this, [this](FactionType) { ReloadCells(); }});
  // The bound is inclusive: a player whose current stage is TUTORIAL_STAGE_LAST_GUARDED itself
  // still gets the lesson.
  if (CampaignUtils::GetCurrentStageId() <= CampaignUtils::TUTORIAL_STAGE_LAST_GUARDED)
    TutorialController::Begin(TutorialType::UpgradeHeroes);
}

void HeroInventory::OnShow() {
  ListenWhileShown(EventID::CloseHeroInfo, this, &HeroInventory::ReloadCells);
  ListenWhileShown(EventID::HandNavigation, this, &HeroInventory::OnNextHandNavigation);
  // Reset before ReloadCells, since GetListedHeroes reads the filter. A faction chosen on an
  // earlier visit therefore does not carry over.
  factionFilter->curFaction = FactionType::None;
  ReloadCells();
  UIManager::MayOpenNext(UIKey::HERO_INFO);
}

UserHeroList HeroInventory::GetListedHeroes() const {
  UserHeroList heroes = HeroRoster::GetHeroByFaction(factionFilter->curFaction);
  if (!TutorialController::isActivating()) return HeroUpgrade::Ranked(heroes, false);
  // A lesson points at a cell, so the heroes must keep their places.
  SortBy(heroes, [](const auto& hero) { return hero->id; });
  return heroes;
}

void HeroInventory::ReloadCells() {
  const UserHeroList heroes = GetListedHeroes();
  // An empty list gives 0, because front() on an empty list is undefined.
  LHeroInfo::firstListedHero = heroes.empty() ? 0 : heroes.front()->id;
  // The callback holds its own copy of the list, so the cells it fills later do not depend on this
  // function's local variable.
  scroller->Show<CellHero>(this, heroes.size(), [this, heroes](CellHero& cell, int index) {
    CellHeroData data(heroes[index]);
    data.isArrowUp = heroes[index]->IsReadyToEvolve();
    data.clickAction = {this, &HeroInventory::OnClickCellHero};
    cell.Load(std::move(data));
  });
  scroller->SetScroll(0);
  ReloadSlots();
}

// Counts all owned heroes and not the filtered list: 37 heroes with a capacity of 40 read "37/40"
// under any faction.
void HeroInventory::ReloadSlots() {
  txHeroSlot->SetText(Format("{0}/{1}", Count(HeroRoster::GetOwnHeroes()), HeroRoster::GetSlotCapacity()));
}

void HeroInventory::ClickBtPurchaseSlot() {
  if (!HeroRoster::CanPurchaseSlots()) {
    return UIManager::ShowToastMessage(
        Format(Localize("You can only purchase hero slots {0} times"), LIMIT_PURCHASE_HERO_SLOT), false);
  }
  const std::string price = GameUtils::Colored(Format("{0} {1}", HeroRoster::GetCostSlots(), Localize("Gems")),
                                               GameConfig::Instance().colorBlue);
  // The content is already translated and formatted, so the notice is told not to localize it
  // again. Nothing is spent until the yes callback runs PurchaseSlots.
  UIManager::ShowNotice(
      {.content = Format(Localize("Spend {0} to purchase {1} hero slots?"), price, SLOT_EXPAND_PER_PURCHASE),
       .isLocalizeContent = false,
       .popupType = PopupNoticeType::YesNo,
       .yesCallback = {this, &HeroInventory::PurchaseSlots}});
}

void HeroInventory::PurchaseSlots() {
  // Read once before the purchase, so the amount checked is the amount consumed even if buying
  // slots changes the next price. The balance is checked here and not when the notice opens.
  const int cost = HeroRoster::GetCostSlots();
  if (ItemUtils::GetQuantityHave(ItemType::GEMS) < cost)
    return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
  HeroRoster::PurchaseSlots();
  ItemUtils::Consume(ItemType::GEMS, cost, "buy_hero_slot");
  ReloadSlots();
  UIManager::ShowToastMessage(MessageTemplateType::PURCHASE_SUCCESS);
}

void HeroInventory::OnClickCellHero(CellHeroData& cell) {
  TutorialController::Next();
  HandNavigation::NextIf(HandNavigationType::FirstHeroInventory);
  // Only the id is handed over, so the info screen looks the hero up for itself.
  UIManager::LoadUI<LHeroInfo>(UIKey::HERO_INFO)->OpenUserHero(cell.userHeroData->id);
}

// Answers the broadcast only when the hand is meant for this list. It then points at the first
// cell, or hides the hand when the list has no cell to point at.
void HeroInventory::OnNextHandNavigation() {
  if (HandNavigation::currentType != HandNavigationType::FirstHeroInventory) return;
  Node* first = scroller->CellAt(0);
  first ? HandNavigation::Active(first) : HandNavigation::Deactive();
}

void HeroGallery::OnCreate() {
  AddCards(Tier::SSR, groupCardSSR);
  AddCards(Tier::SR, groupCardSR);
}

void HeroGallery::AddCards(Tier tier, NodeArgument group) {
  const auto open = [](HeroID hero) {
    // The page is loaded without an argument, so the hero must be stored in the static id before
    // LoadUI.
    LGalleryHero::id = hero;
    UIManager::LoadUI(UIKey::GALLERY_HERO);
  };
  for (const HeroData* hero : CardHeroGallery::GetHeroes({tier}))
    cards.emplace_back(&CardHeroGallery::Create(group, *hero, {this, open}, Prefab("UI/Heroes/GalleryCard")));
}

void HeroGallery::OnShow() {
  for (const Ref<CardHeroGallery>& card : cards) card->CheckAcquire();
  // As the heroes' list does for its cells: the cards, made in code, name the hero's page only as they are made.
  UIManager::MayOpenNext(UIKey::GALLERY_HERO);
}

void ViewLobbyHero::OnCreate() {
  toggleTabs->onSelected.Connect(this, [this](int index) { OnClickTab(index); });
}

// The index is static, so the tab chosen last is restored even for a new instance of the view.
// OnClickTab is called directly as well, so the right page shows whether or not Select raises
// onSelected; a second call with the same index changes nothing.
void ViewLobbyHero::OnShow() {
  toggleTabs->Select(curViewIndex);
  OnClickTab(curViewIndex);
}

void ViewLobbyHero::OnClickTab(int index) {
  // FirstPage in the header reads this index too, so it has to follow each change of tab.
  curViewIndex = index;
  for (int page = 0; page < Count(pages); ++page) pages[page]->SetActive(page == index);
}

}  // namespace qm
