/*
 * Shows the player's items and gears in two tabbed grids and opens a popup for the cell that is
 * clicked. LBag chooses the tab and toggles the views; each view fetches its cells from BagUtils,
 * pads them to whole rows and hands them to CellBag. Popups report back through events, which make
 * the shown view fetch its cells again. The last tab is kept in the static curViewIndex, so it
 * outlives the popup itself.
 */
#include "lobby/bag/LBag.h"

#include "common/cells/CellGear.h"
#include "common/cells/CellReward.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/gears/UserGear.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gear/LGearChange.h"
#include "heroes/management/gear/LGearInfo.h"
#include "lobby/bag/BagUtils.h"
#include "lobby/bag/LItemInfo.h"

namespace qm {
namespace {

// The assignment runs during static initialization and the constant exists just to trigger it. The
// tab must be set before the bag loads, because OnShow reads it.
[[maybe_unused]] const bool kOpensFromGearChange = (LGearChange::openBagOnGearTab = [] {
  LBag::curViewIndex = LBag::kGearTab;
  UIManager::LoadUI(UIKey::BAG);
}, true);

const bool kIsBagDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::BAG), &LBag::DressAhead);

}  // namespace

// One place of the grid, filled or empty. The list hands it new data on each reload, so SetData
// has to set the state for both cases.
class CellBag final : public Component {
 public:
  void OnCreate() override { buttonComponent->OnClick(this, &CellBag::OnClick); }

  /// Null makes it an empty place.
  void SetData(const CellBagData* held) {
    constexpr float kEmptyAlpha = 0.3f;
    // The cell keeps its own copy, so a click does not depend on the list the pointer came from.
    data = held ? std::optional(*held) : std::nullopt;
    // An empty place takes no clicks, which is what lets OnClick read `data` without testing it.
    buttonComponent->interactable = held != nullptr;
    buttonComponent->alpha = held ? 1 : kEmptyAlpha;
    if (!held) return cellReward->Hide();
    cellReward->Load(held->rwData, false);
    cellReward->SetNotify(held->isNotify);
    if (held->uGearData) cellReward->cellGear->SetEquippedHero(held->uGearData->equippedHeroId);
  }

 private:
  void OnClick() {
    TutorialController::Next();
    if (data->uGearData) {
      const Ref<LGearInfo> popup = UIManager::ShowInfoGear(data->uGearData, true, true);
      popup->CheckEnhance();
      popup->CheckLock();
    } else {
      // The popup gets the bag as well, so that it can close it when it leads the player
      // elsewhere.
      UIManager::LoadUI<LItemInfo>(UIKey::ITEM_INFO)->Open(GetNode().GetInParents<LBag>(), data->rwData);
    }
  }

  std::optional<CellBagData> data;

  Ref<Button> buttonComponent;
  Ref<CellReward> cellReward;
  FIELDS(buttonComponent, cellReward)
};

/// A tab of the bag: whole rows of cells, and enough of them to fill the shelf.
class ViewBag : public Component {
 public:
  // Fetches the cells anew. It runs on show, on events, and from LBag::DressAhead on a copy that
  // is still hidden.
  virtual void ReloadCells() = 0;

 protected:
  void ShowCells(std::vector<CellBagData> cells) {
    constexpr int kLeastRows = 8;
    // Rounds up to whole rows. With 5 columns, 41 cells need 9 rows, or 45 places; 12 cells need 3
    // rows but get 8, or 40 places.
    const int rows = std::max(kLeastRows, (Count(cells) + scroller->columns - 1) / scroller->columns);
    // The list's callback owns the cells, since it is kept to fill places later. Places past the
    // last cell get null and turn out empty.
    scroller->Show<CellBag>(this, rows * scroller->columns,
                            [cells = std::move(cells)](CellBag& cell, int i) { cell.SetData(ItemAt(cells, i)); });
    scroller->SetScroll(0);
  }

 private:
  Ref<ListView> scroller;
  FIELDS(scroller)
};

class ViewBagMisc final : public ViewBag {
 public:
  void OnShow() override {
    ListenWhileShown(EventID::UseItemInBag, this, &ViewBagMisc::ReloadCells);
    ReloadCells();
  }

  // Asked anew on each reload, so the order changes once the tutorial is over.
  void ReloadCells() override { ShowCells(BagUtils::GetMiscCells(TutorialController::IsActivatingIfMade())); }
};

class ViewBagGear final : public ViewBag {
 public:
  void OnCreate() override { btMultiSell->OnClick(this, &ViewBagGear::ClickBtMultiSell); }

  void OnShow() override {
    ListenWhileShown(EventID::EnhanceGear, this, &ViewBagGear::ReloadCells);
    ListenWhileShown(EventID::SellGears, this, &ViewBagGear::ReloadCells);
    ReloadCells();
  }

  void ReloadCells() override {
    std::vector<CellBagData> cells = BagUtils::GetGearCells();
    // The count has to be read before the cells are moved away on the next line.
    txCapacity->SetText(Format("{0}/{1}", Count(cells), StaticValue::MAX_CAPACITY_GEARS_BAG));
    ShowCells(std::move(cells));
  }

 private:
  static void ClickBtMultiSell() { UIManager::LoadUI(UIKey::GEAR_SELL); }

  Ref<Text> txCapacity;
  Ref<Button> btMultiSell;
  FIELDS(txCapacity, btMultiSell)
};

REGISTER(CellBag)
REGISTER(ViewBagMisc)
REGISTER(ViewBagGear)
REGISTER(LBag)

void LBag::OnCreate() { groupToggle->onSelected.Connect(this, &LBag::OnSwitchTab); }

// The tab is settled before the toggle is selected; a selection then reaches OnSwitchTab, which
// shows the view.
void LBag::OnShow() {
  ListenWhileShown(EventID::ShowHeroFromGearInfo, this, &BaseUI::ListenOnClose);
  curViewIndex = TabToOpenOn();
  groupToggle->Select(curViewIndex);
}

int LBag::TabToOpenOn() {
  // The soulstones' lesson points at the first item, whichever tab was last looked at.
  return TutorialController::IsRunningIfMade(TutorialType::UseSoulstone) ? 0 : curViewIndex.Get();
}

// Works on a copy that has not been shown, so it fills the view directly instead of going through
// the toggle. It leaves curViewIndex untouched, and a tab number beyond the views does nothing.
void LBag::DressAhead(Node& copy) {
  LBag* bag = copy.Get<LBag>();
  const int tab = TabToOpenOn();
  if (!bag || tab >= Count(bag->tabViews)) return;
  bag->ShowTab(tab);
  if (auto* view = bag->tabViews[tab]->Get<ViewBag>()) view->ReloadCells();
}

// Remembering the index here is what makes the next opening return to this tab.
void LBag::OnSwitchTab(int index) {
  curViewIndex = index;
  ShowTab(index);
}

void LBag::ShowTab(int index) {
  for (int tab = 0; Node * view : tabViews) view->SetActive(tab++ == index);
}

}  // namespace qm
