#pragma once

#include <cstdint>

#include "data/BaseUserData.h"
#include "engine/core/OrderedMap.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/ItemType.h"

namespace qm {

/// The inventory. Features go through `ItemUtils`; only the live events set their own items here.
class UserItemData final : public BaseUserData {
 public:
  struct Quantities : OrderedMap<ItemType, std::int64_t> {
    using OrderedMap::OrderedMap;

    /// Passes over keys that are no numbers: one stray key must not cost the whole inventory.
    void ReadJson(const Json& json, const FieldReader& reader);
  };

  Quantities consumables;
  std::int64_t stamina = StaticValue::STAMINA_MAX;
  double lastUpdatedTimeStamina = StaticValue::defaultDateMiliseconds;
  Quantities totalEarn;
  Quantities totalSpend;
  std::int64_t idleGold = 0;
  std::int64_t idleExp = 0;
  std::int64_t idleDust = 0;
  FIELDS(consumables, stamina, lastUpdatedTimeStamina, totalEarn, totalSpend, idleGold, idleExp, idleDust)

  void InitData() override;
  void ValidateData() override;

  /// Asking for stamina first adds what has regenerated.
  std::int64_t GetQuantityHave(ItemType type);
  void SetQuantity(ItemType type, std::int64_t quantity);
  /// Without totals or analytics.
  void Adjust(ItemType type, std::int64_t change);
  void Receive(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId,
               std::string_view productId);
  void Consume(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId);

  std::int64_t GetTotalEarn(ItemType type) const;
  std::int64_t GetTotalSpend(ItemType type) const;
  void AccumulateIdleRewards(ItemType type, std::int64_t quantity);

  void UpdateStamina();

 private:
  void SaveTimeUpdateStamina();
};

}  // namespace qm
