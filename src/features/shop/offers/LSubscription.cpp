/*
 * Shows the subscription packs as cards, sells the monthly ones, pays their daily rewards and
 * drives their banner at the merchant's. A paid pack takes a path with no screen in it: the
 * purchase controller runs the function registered here, which grants the rewards and then records
 * the subscription. The cards hold no ownership state of their own and read the shared purchase
 * data again at each reload. The screen initializes its cards when it is created, before it first
 * reloads them.
 */
#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

// The id must have a row in the static table, since the result of the search is dereferenced
// without a test.
const SubscriptionPackData& PackData(SubscriptionPackID id) {
  return *FindBy(StaticTable<std::vector<SubscriptionPackData>>(), &SubscriptionPackData::id, id);
}

/// The lifetime pack is given, never sold.
std::string_view ProductOf(SubscriptionPackID id) {
  switch (id) {
    case SubscriptionPackID::Monthly: return ProductDefine::SUBSCRIPTION_MONTHLY.productId;
    case SubscriptionPackID::SupremeMonthly: return ProductDefine::SUBSCRIPTION_SUPREME_MONTHLY.productId;
    default: return "";
  }
}

// Works from the pack id alone, so it can run for a purchase that arrives while no subscription
// card exists.
void PurchaseDone(SubscriptionPackID id) {
  ItemUtils::Receive(PackData(id).GetPurchaseRewards(), true, true, "subscription_pack_purchase", "", ProductOf(id));
  Purchases().BuySubscription(id);
}

// These run during static initialization, so both grants are in place before the store can deliver
// a purchase.
REGISTER_GOODS(SUBSCRIPTION_MONTHLY, [] { PurchaseDone(SubscriptionPackID::Monthly); })
REGISTER_GOODS(SUBSCRIPTION_SUPREME_MONTHLY, [] { PurchaseDone(SubscriptionPackID::SupremeMonthly); })

constexpr SubscriptionPackID kMonthlyPacks[] = {SubscriptionPackID::Monthly, SubscriptionPackID::SupremeMonthly};

}  // namespace

/// "UI/Offers/ElementSubscriptionPack": a pack that is bought once and then pays every day.
class ElementSubscriptionPack final : public Component {
 public:
  // Sets what stays the same while the card lives; whatever depends on the save is left to
  // ReloadInfo. The daily rewards are kept because ClickBtClaim grants that same list.
  void Initialize() {
    const SubscriptionPackData& pack = PackData(packId);
    txName->SetText(pack.GetName());
    purchaseRewards = pack.GetPurchaseRewards();
    dailyRewards = pack.GetDailyRewards();
    CellReward::LoadAll(purchaseCells, purchaseRewards);
    groupPurchaseRewards->SetActive(!purchaseRewards.empty());
    CellReward::LoadAll(dailyCells, dailyRewards);
    productId = ProductOf(packId);
    // A pack without a product id gets the gift code label and a button that cannot be tapped. For
    // the others, the tier in pack.price is the fallback until the store knows the product.
    txPrice->SetText(productId.empty() ? Localize("Gift Code")
                                       : InAppPurchaseController::Instance().GetPriceLabel(productId, pack.price));
    btPurchase->interactable = !productId.empty();
    btPurchase->OnClick(this, &ElementSubscriptionPack::ClickBtPurchase);
    btClaim->OnClick(this, &ElementSubscriptionPack::ClickBtClaim);
  }

  // Picks one of three states: not subscribed shows the purchase button, subscribed and ready
  // shows the claim button, subscribed and waiting shows the countdown.
  void ReloadInfo() {
    // Without this, each reload in the waiting state would add another endless timer on top of the
    // running one.
    StopAllRoutines();
    const bool isSubscribed = Purchases().subProgressions.contains(packId);
    const bool isReady = Purchases().IsSubscriptionReadyClaim(packId);
    btClaim->SetActive(isReady);
    txRefresh->SetActive(isSubscribed && !isReady);
    btPurchase->SetActive(!isSubscribed);
    objActive->SetActive(isSubscribed);
    objInactive->SetActive(!isSubscribed);
    // The label names the day about to be claimed: with 4 days claimed it reads day 5. A pack
    // outside kMonthlyPacks has no day count in its label.
    txClaim->SetText(Contains(kMonthlyPacks, packId)
                         ? Localize("Claim Day {0}", Purchases().GetSubscriptionDayClaimed(packId) + 1)
                         : Localize("Claim"));
    if (isSubscribed && !isReady) Start(RoutineTimer());
  }

  SubscriptionPackID packId = SubscriptionPackID::Monthly;

 private:
  void ClickBtPurchase() {
    // The redraw runs after the registered goods, so ReloadInfo already finds the new
    // subscription.
    InAppPurchaseController::Instance().BuyProductID(productId, {this, &ElementSubscriptionPack::ReloadInfo});
  }

  /// Checked at the tap, so that a second tap, or a tap after midnight on a stale button, pays nothing.
  void ClickBtClaim() {
    if (!Purchases().IsSubscriptionReadyClaim(packId)) return ReloadInfo();
    ItemUtils::Receive(dailyRewards, true, true, "subscription_pack_daily", ToString(packId));
    // The claim is recorded before the reload, which would otherwise still find the pack ready and
    // offer the button again.
    Purchases().ClaimDailySubscription(packId);
    ReloadInfo();
  }

  // Has no end of its own: it rewrites the countdown once a second until StopAllRoutines ends it
  // at the next reload.
  Routine RoutineTimer() {
    while (true) {
      txRefresh->SetText(Format("{0}\n{1}", Localize("Refresh in"), TimeManager::FormattedTimeLeftNewDay()));
      co_await RealSeconds(1);
    }
  }

  // A view into the constants of ProductDefine, which live as long as the program.
  std::string_view productId;
  std::vector<RewardData> purchaseRewards, dailyRewards;
  Ref<Text> txName, txPrice, txClaim, txRefresh;
  Ref<Button> btPurchase, btClaim;
  Ref<Node> objActive, objInactive, groupPurchaseRewards;
  std::vector<Ref<CellReward>> purchaseCells, dailyCells;
  FIELDS(packId, txName, txPrice, txClaim, txRefresh, btPurchase, btClaim, objActive, objInactive, groupPurchaseRewards,
         purchaseCells, dailyCells)
};

/// "ui_package_subscription": the monthly passes, and the lifetime one once it has been given.
class LSubscription final : public BaseUI {
 public:
  void OnCreate() override {
    for (ElementSubscriptionPack* pack : packs) pack->Initialize();
  }

  void OnShow() override {
    // A screen left open over the change of day reloads, so a waiting pack can turn from countdown
    // to claim button.
    ListenWhileShown(EventID::NewDay, this, &LSubscription::Reload);
    Reload();
  }

 private:
  void Reload() {
    for (ElementSubscriptionPack* pack : packs) pack->ReloadInfo();
  }

  std::vector<Ref<ElementSubscriptionPack>> packs;
  FIELDS(packs)
};

/// The passes at the merchant's; always there.
class BannerSubscriptionPacks final : public BaseBannerFeatured {
 public:
  void CheckActive() override { isActive = true; }

  // Without a monthly subscription the mark depends on whether the banner is still unseen; with
  // one, on whether a monthly pack can be claimed now. The lifetime pack does not count here.
  bool CheckNotify() override {
    const bool hasMonthly = Purchases().IsMonthlySubscription();
    // Both nodes are optional, so a banner laid out without them still gets its mark.
    if (objActive) objActive->SetActive(hasMonthly);
    if (objDeactive) objDeactive->SetActive(!hasMonthly);
    if (!hasMonthly) return ShowNotify(IsUnseen());
    return ShowNotify(AnyOf(kMonthlyPacks, [](auto pack) { return Purchases().IsSubscriptionReadyClaim(pack); }));
  }

  void OnClick() override { OpenOffer(UIKey::PACKAGE_SUBSCRIPTION); }
};

REGISTER(ElementSubscriptionPack)
REGISTER(LSubscription)
REGISTER(BannerSubscriptionPacks)

}  // namespace qm
