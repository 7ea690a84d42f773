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

/// One of the item stores, with the rules of its stock. The stock itself lies in `UserPurchaseData`.
struct StoreData {
  StoreType type = StoreType::Standard;
  StorePeriod timeRefresh = StorePeriod::Daily;
  std::vector<StoreSlotData> slots;
  FIELDS(type, timeRefresh, slots)

  int GetUnlockStage() const;
  /// Draws a stock if there is none. Empty for a slot that has nothing to offer.
  std::optional<StoreOffer> GetOffer(int slotIndex) const;
  /// Draws and stores a new stock.
  void Refresh() const;

  // These take the price; or answer false, if the player cannot pay or the goods are gone.
  bool Buy(int slotIndex) const;
  bool RefreshForGems() const;
};

}  // namespace qm
