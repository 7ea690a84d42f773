/*
 * Sells the level investment and pays its gems as the account reaches the milestones. The purchase
 * is settled by PurchaseSuccess, which is registered for the product, while the popup starts it
 * and redraws afterwards. Each row asks the investment data for the state of its milestone, both
 * when drawn and when tapped, and a claim makes the popup redraw all rows. The banner uses the
 * saved purchase flag and the last claimed level to decide how long it stays.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/LevelInvestmentData.h"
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
const LevelInvestmentData& Investment() { return *GameConfig::Instance().levelInvestmentData; }

/// All its gems, in whole multiples of the price.
int PackageValue() { return Investment().GetAccumulateGems() / VipUtils::GetValueByPrice(Investment().inAppPrice); }

/// Credits the VIP points of the price, which the popup shows.
void PurchaseSuccess() {
  Purchases().PurchaseLevelInvestment();
  ItemUtils::Receive(RewardData(ItemType::VIP_POINT, VipUtils::GetVipPointByPrice(Investment().inAppPrice)), true, true,
                     "level_investment", "", ProductDefine::LEVEL_INVESTMENT.productId);
}

REGISTER_GOODS(LEVEL_INVESTMENT, PurchaseSuccess)

}  // namespace

/// "UI/Offers/ElementLevelInvestment": the gems of one account level, claimed in turn.
class ElementLevelInvestment final : public Component {
 public:
  void Init(const LevelInvestmentMilestone& milestone, Callback<> onClaimed) {
    // The milestone is copied, so the row does not point into the config's list.
    data = milestone;
    reloadAll = std::move(onClaimed);
    txGems->SetText(Extensions::ToStringN(data.gems));
    txDescription->SetText(Localize("Reach level {0}", data.level));
  }

  // A LOCKED row shows only its description, a READY one adds the claim button, and a CLAIMED one
  // shows the completed mark in place of both.
  void CheckAvailable() {
    state = Investment().GetState(data);
    btClaim->SetActive(state == RewardState::READY);
    txDescription->SetActive(state != RewardState::CLAIMED);
    objCompleted->SetActive(state == RewardState::CLAIMED);
  }

  void OnCreate() override { btClaim->OnClick(this, &ElementLevelInvestment::ClickBtClaim); }

 private:
  void ClickBtClaim() {
    // The state is worked out again here, as the stored one is only as fresh as the last redraw. A
    // row that is not ready is redrawn and pays nothing.
    if (Investment().GetState(data) != RewardState::READY) return CheckAvailable();
    ItemUtils::Receive(RewardData(ItemType::GEMS, data.gems), true, true, "level_investment",
                       std::to_string(data.level));
    Purchases().ClaimLevelInvestmentRewards(data.level);
    // The whole list is redrawn because milestones are claimed in order, so this claim can make
    // another row ready. The redraw waits for the end of the frame, when the reward and the claim
    // above have been dealt with.
    Delay(EndOfFrame(), [this] { reloadAll(); });
  }

  LevelInvestmentMilestone data;
  // The state as last drawn by CheckAvailable; a claim does not rely on it.
  RewardState state = RewardState::LOCKED;
  Callback<> reloadAll;
  Ref<Text> txGems, txDescription;
  Ref<Button> btClaim;
  Ref<Node> objCompleted;
  FIELDS(txGems, txDescription, btClaim, objCompleted)
};

/// "ui_package_level_investment": bought once, it pays gems as the account reaches levels, in order.
class LPackageLevelInvestment final : public BaseUI {
 public:
  void OnCreate() override {
    btBuy->OnClick(this, &LPackageLevelInvestment::ClickBtBuy);
    CreateElements();
  }

  // Also serves as the purchase callback, so it must bear being run repeatedly while the popup is
  // open. It only sets texts and visibility, and leaves the making of rows to OnCreate.
  void OnShow() override {
    LoadTexts();
    txAccountLevel->SetText(std::to_string(PlayerProfile::GetAccountLevel()));
    CheckPurchased();
    ReloadElements();
  }

 private:
  void CreateElements() {
    for (const LevelInvestmentMilestone& milestone : Investment().levels) {
      auto& element = Prefab("UI/Offers/ElementLevelInvestment").Instantiate<ElementLevelInvestment>(group);
      element.GetNode().SetName(Format("level{0}", milestone.level));
      // Each row gets the popup's own redraw as its callback, through which one row's claim
      // reaches the others.
      element.Init(milestone, {this, &LPackageLevelInvestment::ReloadElements});
      elements.emplace_back(&element);
    }
  }

  void LoadTexts() {
    const LevelInvestmentData& investment = Investment();
    txAccumulateGems->SetText(Extensions::ToStringN(investment.GetAccumulateGems()));
    // PackageValue drops the fraction: 5500 gems for a price worth 1000 count as 5. The price must
    // convert to a value other than zero, as it is the divisor.
    txValue->SetText(BaseBannerFeatured::ValueLabel(PackageValue()));
    txVip->SetText(Format("+{0}", VipUtils::GetVipPointByPrice(investment.inAppPrice)));
    txPrice->SetText(InAppPurchaseController::Instance().GetPriceLabel(ProductDefine::LEVEL_INVESTMENT.productId,
                                                                       investment.inAppPrice));
  }

  void CheckPurchased() { btBuy->SetActive(!Purchases().isPurchasedLevel); }

  void ReloadElements() {
    for (ElementLevelInvestment* element : elements) element->CheckAvailable();
  }

  void ClickBtBuy() {
    InAppPurchaseController::Instance().BuyProductID(ProductDefine::LEVEL_INVESTMENT.productId,
                                                     {this, &LPackageLevelInvestment::OnShow});
  }

  std::vector<Ref<ElementLevelInvestment>> elements;
  Ref<Node> group;
  Ref<Text> txAccountLevel, txPrice, txAccumulateGems, txVip, txValue;
  Ref<Button> btBuy;
  FIELDS(group, txAccountLevel, txPrice, txAccumulateGems, txVip, txValue, btBuy)
};

/// The level investment at the merchant's, until its last milestone is claimed. Its dot shows a milestone to claim.
class BannerLevelInvestment final : public BaseBannerFeatured {
 public:
  void Initialize() override {
    BaseBannerFeatured::Initialize();
    if (txValue) txValue->SetText(BaseBannerFeatured::ValueLabel(PackageValue()));
  }

  void CheckActive() override {
    const auto& levels = Investment().levels;
    // An unbought investment keeps the banner; a bought one keeps it until claimedLevel reaches
    // the last milestone. With milestones at 10, 20 and 30, a claimedLevel of 20 keeps it and 30
    // removes it. The last entry is taken for the highest, so the levels must be in ascending
    // order. The check for an empty list comes first because back() needs at least one entry.
    isActive = !Purchases().isPurchasedLevel || (!levels.empty() && Purchases().claimedLevel < levels.back().level);
    SetActive(isActive);
  }

  // Uses the isActive stored by CheckActive, so that must run before this. Being unseen does not
  // light the dot here; only the investment data decides.
  bool CheckNotify() override { return ShowNotify(isActive && Investment().IsNotifyReady()); }

  void OnClick() override { OpenOffer(UIKey::PACKAGE_LEVEL_INVESTMENT); }
};

REGISTER(ElementLevelInvestment)
REGISTER(LPackageLevelInvestment)
REGISTER(BannerLevelInvestment)

}  // namespace qm
