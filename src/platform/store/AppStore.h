#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Signal.h"

namespace qm {

struct StoreProduct {
  std::string id;
  std::string localizedPriceString;
  float localizedPrice = 0;
  std::string isoCurrencyCode;
  bool availableToPurchase = true;
  /// In English: the store's sheet shows it through the translator of `Text`.
  std::string title;
};

struct StorePurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
  FIELDS(productId, transactionId, receipt)
};

/// A consumable that the game offers.
struct ProductIAP {
  std::string_view productId;
  float priceUsd = 0;
  /// What the store calls it, in English.
  std::string_view title;
};

/// Sells products for money. A purchase stays pending, also across runs, until the game completes it.
class AppStore {
 public:
  struct Listener {
    Callback<std::vector<StoreProduct>> onInitialized;
    Callback<std::string> onInitializeFailed;
    Callback<StorePurchase> onPurchased;
    /// The product's id and the reason. Cancelling counts as failing.
    Callback<std::string, std::string> onPurchaseFailed;
  };

  virtual ~AppStore() = default;
  virtual void Initialize(const std::vector<ProductIAP>& catalogue, Listener listener) = 0;
  virtual void Purchase(const StoreProduct& product) = 0;
  /// Reports every purchase that has not been completed once more.
  virtual void DeliverPending() = 0;
  virtual void Complete(const std::string& transactionId) = 0;
};

}  // namespace qm
