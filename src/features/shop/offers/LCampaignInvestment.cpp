/*
 * Sells the campaign investment and pays out its gems map by map. The purchase itself is settled
 * by BuyDone, which is registered for the product, so the popup only starts it and redraws in the
 * callback. A row works out its look and its right to a claim from the saved purchase flag, the
 * list of claimed maps and the campaign progress, and keeps no claim state itself. The merchant's
 * banner asks the same save whether to appear and whether to show its dot.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/CampaignInvestmentData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }
const CampaignInvestmentData& Investment() { return *GameConfig::Instance().campaignInvestmentData; }

/// A bought investment credits the VIP points of its price, as its popup shows them.
void BuyDone() {
  ItemUtils::Receive(Investment().GetPurchaseRewards(), true, true, "campaign_investment", "");
  Purchases().PurchaseCampaignInvestment();
}

REGISTER_GOODS(CAMPAIGN_INVESTMENT, BuyDone)

}  // namespace

/// "UI/Offers/ElementCampaignInvestment": the gems of one campaign map.
class ElementCampaignInvestment final : public Component {
 public:
  void Initialize(int newMapIndex, int newGems) {
    mapIndex = newMapIndex;
    gems = newGems;
    txDescription->SetText(Localize("Complete Map {0} to claim", mapIndex + 1));
    txGems->SetText(Extensions::ToStringN(gems));
    btClaim->OnClick(this, &ElementCampaignInvestment::ClickBtClaim);
  }

  // A row shows one of three things: the claimed mark, the claim button or the progress text. A
  // map that is completed while the investment is not bought still shows its progress, in
  // colorActive.
  void Reload() {
    const int completed = CampaignUtils::GetLastCompletedMap();
    // The completed value is used as a count, while mapIndex starts at 0. With two maps completed,
    // rows 0 and 1 are reached, and row 2 reads (2/3) in colorDeactive.
    const bool isReached = mapIndex < completed;
    txProgress->SetText(
        Format("<color={0}>({1}/{2})</color>", isReached ? colorActive : colorDeactive, completed, mapIndex + 1));
    const bool isBought = Purchases().isPurchasedCampaignInvestment;
    const bool isClaimed = isBought && Contains(Purchases().claimedMapRewards, mapIndex);
    objClaimed->SetActive(isClaimed);
    btClaim->SetActive(isBought && !isClaimed && isReached);
    // Reads back the button state set just above, so these two lines must stay in this order.
    txProgress->SetActive(!isClaimed && !btClaim->IsActiveSelf());
  }

 private:
  void ClickBtClaim() {
    // These are the conditions under which Reload shows the button, asked afresh at the tap, so
    // that a button drawn earlier does not decide the payout.
    const bool isDue = Purchases().isPurchasedCampaignInvestment &&
                       !Contains(Purchases().claimedMapRewards, mapIndex) &&
                       mapIndex < CampaignUtils::GetLastCompletedMap();
    if (isDue) {
      Purchases().ClaimPackageCampaignGem(mapIndex);
      ItemUtils::Receive(RewardData(ItemType::GEMS, gems), true, true, "campaign_investment",
                         Format("map_{0}", mapIndex + 1));
    }
    // Runs even if nothing was due, which brings an outdated row back in line with the save.
    Reload();
  }

  int mapIndex = 0;
  int gems = 0;
  std::string colorActive = "green", colorDeactive = "red";
  Ref<Text> txGems, txDescription, txProgress;
  Ref<Button> btClaim;
  Ref<Node> objClaimed;
  FIELDS(colorActive, colorDeactive, txGems, txDescription, txProgress, btClaim, objClaimed)
};

/// "ui_package_campaign_investment": bought once, it pays gems for each campaign map completed.
class LCampaignInvestment final : public BaseUI {
 public:
  // The rows are made once here and only refreshed in OnShow. Making them in OnShow would add
  // another set each time, as it also runs after a purchase.
  void OnCreate() override {
    btPurchase->OnClick(this, &LCampaignInvestment::ClickBtPurchase);
    CreateElements();
  }

  void OnShow() override {
    ReloadElements();
    LoadPurchaseButton();
  }

 private:
  void CreateElements() {
    const CampaignInvestmentData& investment = Investment();
    for (const CampaignMapCompletedRewardData& reward : investment.rewards) {
      auto& element = Prefab("UI/Offers/ElementCampaignInvestment").Instantiate<ElementCampaignInvestment>(group);
      element.GetNode().SetName(Format("map{0}", reward.mapIndex + 1));
      element.Initialize(reward.mapIndex, reward.gems);
      elements.emplace_back(&element);
    }
    txVip->SetText(Format("+{0}", VipUtils::GetVipPointByPrice(investment.inAppPrice)));
    txPrice->SetText(InAppPurchaseController::Instance().GetPriceLabel(ProductDefine::CAMPAIGN_INVESTMENT.productId,
                                                                       investment.inAppPrice));
    txTotalGems->SetText(Extensions::ToStringN(SumOf(investment.rewards, &CampaignMapCompletedRewardData::gems)));
    txValue->SetText(Format("<size=50>{0}x</size>\n{1}", investment.GetPackageValue(), Localize("Value")));
  }

  void ReloadElements() {
    for (ElementCampaignInvestment* element : elements) element->Reload();
  }

  void LoadPurchaseButton() { btPurchase->SetActive(!Purchases().isPurchasedCampaignInvestment); }

  void ClickBtPurchase() {
    // OnShow doubles as the purchase callback: it turns the rows of completed maps claimable and
    // hides the purchase button.
    InAppPurchaseController::Instance().BuyProductID(ProductDefine::CAMPAIGN_INVESTMENT.productId,
                                                     {this, &LCampaignInvestment::OnShow});
  }

  std::vector<Ref<ElementCampaignInvestment>> elements;
  Ref<Node> group;
  Ref<Text> txTotalGems, txValue, txVip, txPrice;
  Ref<Button> btPurchase;
  FIELDS(group, txTotalGems, txValue, txVip, txPrice, btPurchase)
};

/// The campaign investment at the merchant's, from stage 2-1 on until every map's gems are taken.
class BannerCampaignInvestment final : public BaseBannerFeatured {
 public:
  void Initialize() override {
    BaseBannerFeatured::Initialize();
    // The value text is optional on a banner, hence the check.
    if (txValue) txValue->SetText(ValueLabel(Investment().GetPackageValue()));
  }

  void CheckActive() override {
    isActive = Purchases().IsCampaignInvestmentAvailable();
    SetActive(isActive);
  }

  // Relies on the isActive that CheckActive has stored, so CheckActive must run first. An active
  // banner is marked while it is unseen, and after that whenever gems are ready to claim.
  bool CheckNotify() override {
    return ShowNotify(isActive && (IsUnseen() || Purchases().IsCampaignInvestmentReadyClaim()));
  }

  void OnClick() override { OpenOffer(UIKey::PACKAGE_CAMPAIGN_INVESTMENT); }
};

REGISTER(ElementCampaignInvestment)
REGISTER(LCampaignInvestment)
REGISTER(BannerCampaignInvestment)

}  // namespace qm
