/*
 * Stands in for a store by asking the player on a sheet and keeping the purchases in the
 * preferences. A confirmed purchase is booked as pending before the listener hears of it, and
 * stays so until `Complete` removes it. `Initialize` must come first, because it sets the listener
 * that the other calls report to.
 */
#include "platform/store/DemoStore.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "platform/Service.h"

namespace qm {
namespace {

constexpr std::string_view kPendingKey = "store_pending_purchases";
constexpr std::string_view kCountKey = "store_transaction_count";

std::vector<StorePurchase> LoadPending() {
  const std::string text = Service<Preferences>().GetString(kPendingKey, "[]");
  // Text that cannot be read as a list counts as no pending purchases.
  return TryFromJsonText<std::vector<StorePurchase>>(text).value_or(std::vector<StorePurchase>());
}

void StorePending(const std::vector<StorePurchase>& pending) {
  Service<Preferences>().SetString(kPendingKey, ToJson(pending).Dump());
  // Flushed at once, so that a purchase or its completion is not lost if the run ends soon after.
  Service<Preferences>().Flush();
}

class StoreSheet final : public Component {
 public:
  void Open(const StoreProduct& product, const std::function<void(bool)>& onAnswer) {
    txProduct->SetKey(product.title);
    txPrice->SetText(product.localizedPriceString);
    // Copies `onAnswer`, since the reference ends with `Open`, long before a click.
    const auto answer = [this, onAnswer](bool isConfirmed) {
      Hide();
      GetNode().Destroy();
      onAnswer(isConfirmed);
    };
    btStoreConfirm->OnClick(this, [answer] { answer(true); });
    btStoreCancel->OnClick(this, [answer] { answer(false); });
  }

 private:
  Ref<Text> txProduct, txPrice;
  Ref<Button> btStoreConfirm, btStoreCancel;
  FIELDS(txProduct, txPrice, btStoreConfirm, btStoreCancel)
};

}  // namespace

REGISTER(StoreSheet)

void DemoStore::Initialize(const std::vector<ProductIAP>& catalogue, Listener newListener) {
  listener = std::move(newListener);
  std::vector<StoreProduct> products;
  for (const auto& [id, price, title] : catalogue)
    products.push_back({std::string(id), Format("${0:f2}", price), price, "USD", true, std::string(title)});
  // Reports before `Initialize` returns, so the listener must be ready for it by then.
  listener.onInitialized(products);
}

void DemoStore::Purchase(const StoreProduct& product) {
  auto& sheet = Prefab("UI/Platform/StoreSheet").Instantiate<StoreSheet>(World::PersistentRoot());
  // The id is copied because `product` may be gone when the player answers. The store itself must
  // outlive the sheet.
  sheet.Open(product, [this, id = product.id](bool isConfirmed) {
    isConfirmed ? listener.onPurchased(Charge(id)) : listener.onPurchaseFailed(id, "UserCancelled");
  });
}

void DemoStore::DeliverPending() {
  // Goes through a list of its own, so the listener may call `Complete` during the loop.
  for (const StorePurchase& purchase : LoadPending()) listener.onPurchased(purchase);
}

void DemoStore::Complete(const std::string& transactionId) {
  std::vector<StorePurchase> pending = LoadPending();
  // An unknown id removes nothing, so completing twice does no harm.
  std::erase_if(pending, [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; });
  StorePending(pending);
}

StorePurchase DemoStore::Charge(const std::string& productId) {
  // The count is kept apart from the pending list and never goes down here, so completed purchases
  // don't free their ids: after "demo-4" comes "demo-5", even if nothing is pending.
  const int number = Service<Preferences>().GetInt(kCountKey) + 1;
  Service<Preferences>().SetInt(kCountKey, number);
  std::vector<StorePurchase> pending = LoadPending();
  pending.push_back({productId, Format("demo-{0}", number), "not charged"});
  StorePending(pending);
  return pending.back();
}

}  // namespace qm
