#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/shop/stores/StoreItemData.h"

namespace qm {

struct StoreSlotData {
  float sale = 0;
  std::vector<std::shared_ptr<const StoreItemData>> poolItems;  ///< By rising `stageUnlock`.
  FIELDS(sale, poolItems)
};

/// A slot's goods and price as they are now; both may follow the campaign stage between renewals.
struct StoreOffer {
  RewardData reward;
  ItemType priceType = ItemType::NONE;
  int price = 0;
  bool soldOut = false;
};

/// What came of a try to buy a slot.
enum class StoreBuyResult { Bought, CannotPay, SoldOut, Renewed };

/// One of the item stores, with the rules of its stock. The stock itself lies in `UserPurchaseData`.
struct StoreData {
  StoreType type = StoreType::Standard;
  StorePeriod timeRefresh = StorePeriod::Daily;
  std::vector<StoreSlotData> slots;
  FIELDS(type, timeRefresh, slots)

  int GetUnlockStage() const;
  /// Draws a stock if there is none. Empty for a slot that has nothing to offer.
  std::optional<StoreOffer> GetOffer(int slotIndex) const;
  /// The slot's offer in the stock as it stands, without drawing one.
  std::optional<StoreOffer> FindOffer(int slotIndex) const;
  /// Draws and stores a new stock.
  void Refresh() const;

  /// False once a renewal has taken away what the slot showed.
  bool StillOffers(int slotIndex, const StoreOffer& shown) const;
  /// Takes the price and gives the goods that the slot showed, as long as it still offers them.
  StoreBuyResult Buy(int slotIndex, const StoreOffer& shown) const;
  /// Takes the price; or answers false, if the player cannot pay.
  bool RefreshForGems() const;
};

}  // namespace qm
