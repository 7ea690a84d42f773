#pragma once

#include <array>
#include <optional>

#include "data/items/RewardData.h"
#include "data/shop/stores/StoreElementData.h"

namespace qm {

class StoreItemData : public Polymorphic {
 public:
  int stageUnlock = 0;
  ItemType priceType = ItemType::NONE;
  int priceValue = 0;
  RewardData receiveData;  ///< A hero without an id stands for one of the store's heroes of the period.

  virtual RewardData GetRewards() const { return receiveData; }
  virtual int GetPrice() const { return priceValue; }
  /// The store's hero for the slot at `index`, if it has that many.
  std::optional<RewardData> GetHeroes(int index, StoreType storeType) const;

  FIELDS(stageUnlock, priceType, priceValue, receiveData)
};

/// A lot of dust that grows with the player's campaign stage.
class StoreStandard_Dust final : public StoreItemData {
 public:
  int pricePerDust = 0;

  static int GetQuantity();
  RewardData GetRewards() const override { return {receiveData.type, GetQuantity()}; }
  int GetPrice() const override { return GetQuantity() * pricePerDust; }

  FIELDS(pricePerDust)
};

/// A random gear whose rarity grows with the player's campaign stage.
class StoreStandard_Gear final : public StoreItemData {
 public:
  static constexpr int STAGE_UNLOCK_GEAR_ELITE = 401;
  static constexpr int STAGE_UNLOCK_GEAR_LEGENDARY = 601;
  static constexpr int STAGE_UNLOCK_GEAR_MYTHIC = 801;

  GearSlotType slotType = GearSlotType::Weapon;
  std::array<int, 5> priceByRarity{};  ///< Common, which is never sold, to Mythical.

  static Rarity GetRarityByCampaign();
  RewardData GetRewards() const override { return RewardData::RandomGear(slotType, GetRarityByCampaign()); }
  int GetPrice() const override;

  FIELDS(slotType, priceByRarity)
};

}  // namespace qm
