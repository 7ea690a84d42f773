#pragma once

#include <functional>
#include <optional>

#include "data/shop/InAppPrice.h"
#include "features/shop/purchases/ProductDefine.h"
#include "foundation/Singleton.h"

namespace qm {

/// Says, in a feature's `.cpp`, what a product grants: `REGISTER_GOODS(WELCOME_PACK, GrantWelcomePack)`. The function
/// must need no screen, as a purchase can arrive at any time, even in a later run.
#define REGISTER_GOODS(product, ...)                       \
  [[maybe_unused]] static const bool kHasGoods_##product = \
      ::qm::InAppPurchaseController::RegisterGoods(::qm::ProductDefine::product, __VA_ARGS__);

/// Stands between the game and the `AppStore`, and pays the goods of each purchase exactly once. It starts with the
/// lobby, when the save that is to receive them is settled.
class InAppPurchaseController final : public Singleton<InAppPurchaseController> {
 public:
  static bool RegisterGoods(const ProductIAP& product, std::function<void()> grant);

  bool IsInitialized() const { return products.has_value(); }
  /// `onPaid` is for redrawing: it follows the registered goods, and only while its owner lives.
  void BuyProductID(std::string_view productId, Callback<> onPaid = {});
  /// Null until the store is ready.
  const StoreProduct* GetProduct(std::string_view productId) const;
  /// The store's price, or else the tier's in dollars.
  std::string GetPriceLabel(std::string_view productId, InAppPrice fallback) const;

  void OnCreate() override;

 private:
  void OnInitialized(std::vector<StoreProduct> storeProducts);
  void ProcessPurchase(StorePurchase purchase);
  void OnPurchaseFailed(std::string productId, std::string reason);
  void Pay(const StorePurchase& purchase);
  void ReportRevenue(const StorePurchase& purchase) const;

  std::optional<std::vector<StoreProduct>> products;
  std::string requestedProductId;
  Callback<> buyProductCallback;
};

}  // namespace qm
