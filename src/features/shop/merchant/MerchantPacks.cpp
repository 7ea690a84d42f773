/*
 * Lists the packages of each period and lets the player fill and buy the custom ones.
 * MerchantPacks initializes its views once and then shows one at a time; each ViewPackages filters
 * the static table by its type and creates a card for each match. An ElementCustomPackage opens
 * the LCustomPackage popup for a slot, takes the picks back through a callback and turns them into
 * customRewards. Buying joins these to the constant rewards, and the picks are cleared afterwards.
 */
#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/OfferPackageData.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/shop/merchant/ElementOfferPackage.h"
#include "features/shop/merchant/LCustomPackage.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/RunState.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

/// "UI/Merchant/ElementCustomPackage": a package for crystals with some rewards of the player's choosing. The picks
/// live only here, and are cleared after each purchase.
class ElementCustomPackage final : public Component {
 public:
  // Has to run before the card can be used. Only the address is kept, so the package must outlive
  // the card.
  void SetPackageData(const CustomPackageData& data) {
    packageData = &data;
    Initialize();
  }

  void OnCreate() override { btBuy->OnClick(this, &ElementCustomPackage::ClickBtBuy); }
  void OnShow() override {
    ListenWhileShown(EventID::NewDay, this, &ElementCustomPackage::CheckPurchased);
    CheckPurchased();
  }

 private:
  void Initialize() {
    txName->SetText(packageData->GetName());
    priceCrystal = packageData->GetPriceCrystal();
    txPrice->SetText(std::to_string(priceCrystal));
    // A value wins over a sale: a value of 2 gives "200%", and a sale of 0.5 alone gives "-50%".
    // With neither, the empty text hides objTag.
    const std::string tag = packageData->value > 0  ? Format("{0}%", packageData->value * 100)
                            : packageData->sale > 0 ? Format("-{0}%", packageData->sale * 100)
                                                    : "";
    objTag->SetActive(!tag.empty());
    txValue->SetText(tag);
    const int slots = Count(packageData->customRewards);
    // With 4 cells and 2 slots, cells 0 and 1 get their slot numbers, while 2 and 3 are switched
    // off and get -1, an index on which CellRewardCustom ignores clicks.
    for (int cell = 0; cell < Count(cellCustomRewards); ++cell) {
      cellCustomRewards[cell]->SetActive(cell < slots);
      cellCustomRewards[cell]->Initialize(cell < slots ? cell : -1, {this, &ElementCustomPackage::ClickSlot});
    }
    CellReward::LoadAll(cellConstantRewards, packageData->GetConstantRewards());
    // Must be set before CheckPurchased below, which returns at once while it is false. It also
    // covers an OnShow that comes before the package is set.
    isInitialized = true;
    // Relies on the loop above having switched the cells on or off, since LoadCustomRewards skips
    // those that are off.
    ResetElements();
    CheckPurchased();
    Show();
  }

  // Redraws what depends on the remaining count. At 0 left, groupSold takes the place of
  // groupAvailable.
  void CheckPurchased() {
    if (!isInitialized) return;
    const int left = packageData->GetRemaining();
    txLimit->SetText(Format("{0}/{1}", left, packageData->limit));
    Extensions::Active(*btBuy, left > 0);
    groupAvailable->SetActive(left > 0);
    groupSold->SetActive(left < 1);
  }

  void ResetElements() {
    pickedData.clear();
    LoadCustomRewards();
  }

  // Rebuilds customRewards from pickedData, so it has to follow each change of the picks, or a
  // purchase would use the old rewards. With slots 0 and 2 of three picked, the list holds two
  // rewards in slot order and cell 1 is shown empty.
  void LoadCustomRewards() {
    customRewards.clear();
    for (int slot = 0; slot < Count(cellCustomRewards); ++slot) {
      if (!cellCustomRewards[slot]->IsActiveSelf()) continue;
      if (!HasPick(*packageData, pickedData, slot)) {
        cellCustomRewards[slot]->Reset();
        continue;
      }
      // Indexing is valid here because HasPick has just checked both the entry and its range.
      const RewardData pick = packageData->GetPoolCustomRewards(slot)[pickedData.at(slot)];
      customRewards.push_back(pick);
      cellCustomRewards[slot]->LoadReward(pick);
    }
  }

  // Constant rewards come first, then the picks. The list is a local copy, so appending to it
  // leaves the package's own rewards as they are.
  std::vector<RewardData> GetRewards() const {
    std::vector<RewardData> all = packageData->GetConstantRewards();
    Append(all, customRewards);
    return all;
  }

  void ClickSlot(int slot) {
    // The buy button's state stands for the whole card: while it cannot be pressed, the picker
    // does not open either.
    if (!btBuy->interactable) return;
    // The popup gets a copy of the picks, so leaving it without Confirm keeps the card's own picks
    // unchanged. On Confirm, the new set replaces the old one as a whole.
    UIManager::LoadUI<LCustomPackage>(UIKey::PACKAGE_CUSTOM)
        ->Open(*packageData, slot, pickedData, {this, [this](CustomPicks picks) {
                                                  pickedData = std::move(picks);
                                                  LoadCustomRewards();
                                                }});
  }

  void ClickBtBuy() {
    // An empty slot turns the click into picking: with slot 0 filled and slot 1 empty, the popup
    // opens on slot 1 and no purchase is asked for. Confirming there only loads the picks, so the
    // player has to press buy again.
    if (const std::optional<int> empty = FirstSlotWithoutPick(*packageData, pickedData)) return ClickSlot(*empty);
    UIManager::ConfirmPurchaseByCrystal(GetRewards(), priceCrystal, "custom_package",
                                        std::to_string(ToInt(packageData->id)),
                                        {this, &ElementCustomPackage::OnPurchased});
  }

  // The purchase is recorded first, so that CheckPurchased reads the new count. The picks can be
  // cleared here because the reward list for the confirmation was built at the click.
  void OnPurchased() {
    PurchaseRecord::BuyPackage(*packageData);
    CheckPurchased();
    ResetElements();
  }

  const CustomPackageData* packageData = nullptr;
  bool isInitialized = false;
  // Read once in Initialize, so the price on the card and the one passed to the confirmation are
  // the same number.
  int priceCrystal = 0;
  CustomPicks pickedData;
  // Derived from pickedData by LoadCustomRewards; shorter than the number of slots while some are
  // still empty.
  std::vector<RewardData> customRewards;
  Ref<Node> groupAvailable, groupSold, objTag;
  Ref<Text> txName, txValue, txPrice, txLimit;
  Ref<Button> btBuy;
  std::vector<Ref<CellReward>> cellConstantRewards;
  std::vector<Ref<CellRewardCustom>> cellCustomRewards;
  FIELDS(groupAvailable, groupSold, objTag, txName, txValue, txPrice, txLimit, btBuy, cellConstantRewards,
         cellCustomRewards)
};

/// The packages of one period: the custom ones first, then the others, each in the catalogue's order.
class ViewPackages final : public BaseUI {
 public:
  void Initialize() override {
    std::vector<const OfferPackageData*> packages;
    for (const auto& package : StaticTable<StaticOfferPackageData>()) {
      if (package->time == type && !package->isHiddenMerchant) packages.push_back(package.get());
    }
    // The partition must be stable to keep the table's order within each group: normal A, custom
    // B, normal C, custom D becomes B, D, A, C.
    std::ranges::stable_partition(packages, [](const OfferPackageData* package) {
      return dynamic_cast<const CustomPackageData*>(package) != nullptr;
    });
    for (const OfferPackageData* package : packages) {
      // Named after the package, so that a player's script can find it.
      if (const auto* custom = dynamic_cast<const CustomPackageData*>(package)) {
        auto& element = Prefab("UI/Merchant/ElementCustomPackage").Instantiate<ElementCustomPackage>(groupCustomPacks);
        element.GetNode().SetName(ToString(package->id));
        element.SetPackageData(*custom);
      } else {
        auto& element = Prefab("UI/Merchant/ElementOfferPackage").Instantiate<ElementOfferPackage>(groupNormalPacks);
        element.GetNode().SetName(ToString(package->id));
        element.Initialize(*package);
      }
    }
    objEmpty->SetActive(packages.empty());
  }

  void OnShow() override {
    if (txTimeLeft) Start(RoutineTimer());
  }

 private:
  Routine RoutineTimer() {
    while (true) {
      // Each round fetches the text anew. Any type other than Daily counts down to the new week.
      const std::string& left = type == OfferPackageTime::Daily ? TimeManager::FormattedTimeLeftNewDay()
                                                                : TimeManager::FormattedTimeLeftNewWeek();
      txTimeLeft->SetText(Localize("Refresh in") + Format(": <color=#64FF00>{0}</color>", left));
      co_await RealSeconds(1);
    }
  }

  // Decides both which packages Initialize takes and which reset the countdown runs to.
  OfferPackageTime type = OfferPackageTime::Daily;
  Ref<Node> groupNormalPacks, groupCustomPacks, objEmpty;
  /// The limited packages are never renewed, and have no countdown.
  OptionalRef<Text> txTimeLeft;
  FIELDS(type, groupNormalPacks, groupCustomPacks, objEmpty, txTimeLeft)
};

/// The merchant's packs: one list for each period, behind a row of sub-tabs.
class MerchantPacks final : public BaseUI {
 public:
  void OnCreate() override {
    // Fills all the views up front, including those that stay hidden, so switching tabs later only
    // changes which one is active.
    for (ViewPackages* view : views) view->Initialize();
    groupToggle->onSelected.Connect(this, &MerchantPacks::OnSwitchTab);
  }

  void OnShow() override {
    groupToggle->Toggles()[tab.Get()]->SetOnWithoutNotify(true);
    // Setting the toggle above raises no event, so the views have to be switched by this call.
    OnSwitchTab(tab);
  }

 private:
  // The toggle's index is used directly as the view's, so views must be in the order of the
  // toggles. Storing it in tab lets the next OnShow return to the same list.
  void OnSwitchTab(int index) {
    tab = index;
    for (int view = 0; view < Count(views); ++view) views[view]->SetActive(view == index);
  }

  /// The sub-tab last shown, for the rest of the run.
  static inline PerRun<int> tab{0};
  std::vector<Ref<ViewPackages>> views;
  Ref<ToggleGroup> groupToggle;
  FIELDS(views, groupToggle)
};

REGISTER(ElementCustomPackage)
REGISTER(ViewPackages)
REGISTER(MerchantPacks)

}  // namespace qm
