#pragma once

#include "platform/store/AppStore.h"

namespace qm {

/// The store of a build without a payment service: it asks on a sheet, and charges nothing.
class DemoStore : public AppStore {
 public:
  void Initialize(const std::vector<ProductIAP>& catalogue, Listener newListener) override;
  void Purchase(const StoreProduct& product) override;
  void DeliverPending() override;
  void Complete(const std::string& transactionId) override;

 protected:
  /// Books a purchase as pending, without delivering it.
  static StorePurchase Charge(const std::string& productId);

  Listener listener;
};

}  // namespace qm
