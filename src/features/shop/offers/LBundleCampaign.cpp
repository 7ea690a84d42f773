/*
 * Lists the bundles of completed maps that are still open and sells them for crystals. The popup
 * rebuilds its rows from the save at each showing. A row draws one bundle and runs its own
 * countdown; once its purchase goes through, it records the purchase, posts
 * BuyBundleCampaignSuccess and hides. It then calls back to the popup, which closes when no row is
 * left visible.
 */
#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

}  // namespace

/// "UI/Offers/ElementBundleCampaign": a completed map's bundle, for crystals and for a few hours.
class ElementBundleCampaign final : public Component {
 public:
  void Load(Callback<> onBought, const BundleCampaignData& bundle) {
    checkElements = std::move(onBought);
    // Only the address is kept, and both the tap and the purchase callback read it later, so the
    // bundle data must outlive the row.
    bundleData = &bundle;
    const DateTime expiry = Purchases().GetTimeEndBundle(bundle);
    if (TimeManager::GetTimeNow() >= expiry) return Hide();
    txName->SetText(Localize("Bundle Campaign") + Format(" - {0}", bundle.mapIndex + 1));
    txValue->SetText(Format("{0}%", bundle.valueMultiply * 100));
    // The price converted to crystals is stored, so the label and the amount passed on at the tap
    // are the same number.
    priceCrystal = VipUtils::GetValueByPrice(bundle.price);
    txPrice->SetText(std::to_string(priceCrystal));
    CellReward::LoadAll(cellRewards, bundle.GetRewards());
    if (const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapData(bundle.mapIndex)) {
      imgMap->SetPicture(map->bgCanvas());
    }
    btBuy->OnClick(this, &ElementBundleCampaign::ClickBtBuy);
    Show();
    Delay(EndOfFrame(), [this, expiry] { Start(RoutineTimer(expiry)); });
  }

 private:
  void ClickBtBuy() {
    UIManager::ConfirmPurchaseByCrystal(bundleData->GetRewards(), priceCrystal, "campaign_complete_pack",
                                        std::to_string(bundleData->mapIndex + 1),
                                        {this, &ElementBundleCampaign::OnBought});
  }

  // Hide has to come before checkElements: the popup looks for rows that are still active, and
  // would otherwise find this one and stay open.
  void OnBought() {
    Purchases().PurchaseCampaignBundle(bundleData->mapIndex);
    PostEvent(EventID::BuyBundleCampaignSuccess, bundleData->mapIndex);
    Hide();
    checkElements();
  }

  Routine RoutineTimer(DateTime expiry) {
    txTimeLeft->Show();
    while (true) {
      const TimeSpan left = expiry - TimeManager::GetTimeNow();
      txTimeLeft->SetText(Localize("Disappears in") + Format(": {0}", Extensions::GetFormattedTimerShort(left)));
      co_await RealSeconds(1);
      // The time left was taken before the wait, so the last text stands for about a second before
      // it is hidden.
      if (left <= TimeSpan()) co_return txTimeLeft->Hide();
    }
  }

  const BundleCampaignData* bundleData = nullptr;
  int priceCrystal = 0;
  Callback<> checkElements;
  Ref<Image> imgMap;
  Ref<Text> txName, txValue, txTimeLeft, txPrice;
  Ref<Button> btBuy;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(imgMap, txName, txValue, txTimeLeft, txPrice, btBuy, cellRewards)
};

/// "ui_package_complete_campaign": the bundles of completed maps that are still on offer, the latest first.
class LBundleCampaign final : public BaseUI {
 public:
  void OnShow() override { LoadActivedBundles(); }

 private:
  void LoadActivedBundles() {
    // The rows of an earlier showing go first, or opening the popup again would list the same
    // bundles twice.
    for (ElementBundleCampaign* element : elements) element->GetNode().Destroy();
    elements.clear();
    for (const BundleCampaignData* bundle : Purchases().GetOpenCampaignBundles()) {
      auto& element = Prefab("UI/Offers/ElementBundleCampaign").Instantiate<ElementBundleCampaign>(scroll);
      element.GetNode().SetName(Format("bundle{0}", bundle->mapIndex + 1));
      element.Load({this, &LBundleCampaign::CheckElements}, *bundle);
      // Each new row is moved to the front, which reverses the list: bundles of maps 1, 2 and 3,
      // given in that order, are shown as 3, 2, 1.
      element.GetNode().SetSiblingIndex(0);
      elements.emplace_back(&element);
    }
    // One or two rows stay fixed; scrolling is turned on from the third.
    scroll->scrolls = Count(elements) > 2;
    if (elements.empty()) Close();
  }

  void CheckElements() {
    if (!AnyOf(elements,
               [](const Ref<ElementBundleCampaign>& element) { return element && element->IsActiveSelf(); })) {
      Close();
    }
  }

  std::vector<Ref<ElementBundleCampaign>> elements;
  Ref<ScrollView> scroll;
  FIELDS(scroll)
};

REGISTER(ElementBundleCampaign)
REGISTER(LBundleCampaign)

}  // namespace qm
