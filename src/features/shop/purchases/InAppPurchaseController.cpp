/*
 * Carries a purchase from the tap to the store and back into the save. Features register their
 * grants by product id at startup; the store's answer later looks the grant up, whether or not
 * this run asked for the purchase. A mark per transaction, kept beside the goods, stops a repeated
 * delivery from paying twice. The store is told of completion after the save has been written, so
 * a purchase whose write failed stays open.
 */
#include "features/shop/purchases/InAppPurchaseController.h"

#include <map>
#include <utility>

#include "data/GameData.h"
#include "data/online/DBService.h"
#include "data/shop/PurchaseRecord.h"
#include "data/vip/VipUtils.h"
#include "foundation/DebugCustom.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/ui/UIManager.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

/// With a transaction's id: its goods are in the save. It is kept, as a store may miss the completion and deliver
/// again.
constexpr std::string_view kPaidKeyPrefix = "purchase_paid_";

// Registrations run from static initializers in several files, whose order is not fixed. A static
// inside the function is built at its first use, so the map exists for whichever comes first.
auto& GoodsByProduct() {
  static std::map<std::string_view, std::function<void()>> goods;
  return goods;
}

}  // namespace

// The first grant for an id is kept; a second one for the same id is dropped and returns false.
bool InAppPurchaseController::RegisterGoods(const ProductIAP& product, std::function<void()> grant) {
  return GoodsByProduct().emplace(product.productId, std::move(grant)).second;
}

void InAppPurchaseController::OnCreate() {
  GetNode().KeepAcrossScenes();
  Service<AppStore>().Initialize(
      {ProductDefine::arr.begin(), ProductDefine::arr.end()},
      {.onInitialized = {this, &InAppPurchaseController::OnInitialized},
       .onInitializeFailed = {this, [](std::string reason) { DebugCustom::Log("OnInitializeFailed {0}", reason); }},
       .onPurchased = {this, &InAppPurchaseController::ProcessPurchase},
       .onPurchaseFailed = {this, &InAppPurchaseController::OnPurchaseFailed}});
}

void InAppPurchaseController::BuyProductID(std::string_view productId, Callback<> onPaid) {
  // Null both before the store is ready and for an unknown id, so the branches below test
  // readiness first to log the right reason.
  const StoreProduct* product = GetProduct(productId);
  if (!IsInitialized()) {
    DebugCustom::Log("BuyProductID FAIL. Not initialized or Callback is null.");
  } else if (!product || !product->availableToPurchase) {
    DebugCustom::Log(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  } else {
    // Taken down again by ProcessPurchase or OnPurchaseFailed, whichever the store calls.
    UIManager::ShowWaiting(true);
    // The request is stored before the store is called, so an answer finds the id and callback in
    // place.
    requestedProductId = productId;
    buyProductCallback = std::move(onPaid);
    Service<AppStore>().Purchase(*product);
    DebugCustom::Log("Purchasing product asychronously: '{0}'", productId);
  }
  // Counts the tap, so it is logged for refused requests too.
  FirebaseAnalyticsHelper::LogEvent("purchase_click", {{"product_id", productId}});
}

const StoreProduct* InAppPurchaseController::GetProduct(std::string_view productId) const {
  if (!products) return nullptr;
  const auto product = std::ranges::find(*products, productId, &StoreProduct::id);
  return product == products->end() ? nullptr : &*product;
}

std::string InAppPurchaseController::GetPriceLabel(std::string_view productId, InAppPrice fallback) const {
  const StoreProduct* product = GetProduct(productId);
  return product ? product->localizedPriceString : VipUtils::GetPriceLabel(fallback);
}

void InAppPurchaseController::OnInitialized(std::vector<StoreProduct> storeProducts) {
  // From here on IsInitialized is true, even if the list is empty.
  products = std::move(storeProducts);
  DebugCustom::Log("IAP INIT DONE");
  DebugCustom::Log("On Initialized Success");
  // Waits a frame so that pending purchases are delivered after this callback has returned.
  Delay(NextFrame(), [] { Service<AppStore>().DeliverPending(); });
}

// The goods, the revenue and the books, the backup, the end of the wait, and last the store's completion.
void InAppPurchaseController::ProcessPurchase(StorePurchase purchase) {
  Preferences& preferences = Service<Preferences>();
  const std::string paidKey = std::string(kPaidKeyPrefix).append(purchase.transactionId);
  // A transaction already marked skips the payment but still goes through the save and the
  // completion below, which lets the store stop delivering it.
  if (!preferences.HasKey(paidKey)) {
    preferences.SetInt(paidKey, 1);
    Pay(purchase);
  }
  // The mark and the goods reach the disk in one write. Until they have, the store must keep the purchase.
  const bool isSaved = GameData::WriteSave();
  if (isSaved) GameData::SaveDataToServer(true);
  UIManager::ShowWaiting(false);
  // After a failed write the purchase stays open. A new delivery in this run finds the mark, skips
  // Pay and tries the write again.
  if (isSaved) Service<AppStore>().Complete(purchase.transactionId);
}

void InAppPurchaseController::OnPurchaseFailed(std::string productId, std::string reason) {
  UIManager::ShowWaiting(false);
  DebugCustom::Log("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason);
}

void InAppPurchaseController::Pay(const StorePurchase& purchase) {
  if (const auto goods = GoodsByProduct().find(purchase.productId); goods != GoodsByProduct().end()) goods->second();
  // Only the product last requested here triggers the redraw. The callback is taken out before it
  // runs, so a later delivery cannot run it again.
  if (purchase.productId == requestedProductId) std::exchange(buyProductCallback, {})();
  ReportRevenue(purchase);
  PurchaseRecord::ProcessPurchase(ProductDefine::GetPriceUsd(purchase.productId));
}

void InAppPurchaseController::ReportRevenue(const StorePurchase& purchase) const {
  const StoreProduct* known = GetProduct(purchase.productId);
  // A product the store did not list is reported with default price and currency rather than left
  // out.
  const StoreProduct product = known ? *known : StoreProduct();
  Service<Analytics>().SendAttributionEvent("af_purchase",
                                            {{"player_id", DBService::Instance().GetUserId()},
                                             {"af_content_id", purchase.productId},
                                             {"af_revenue", std::to_string(RoundToInt(product.localizedPrice))},
                                             {"af_currency", product.isoCurrencyCode},
                                             {"af_order_id", purchase.transactionId},
                                             {"af_receipt_id", purchase.receipt}});
}

}  // namespace qm
