#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/render/Picture.h"

namespace qm {

class ItemData : public Polymorphic {
 public:
  ItemType type = ItemType::NONE;
  std::string itemName;
  Picture icon;
  Picture bgItem;
  std::string description;  ///< "{0}" stands for `value`.
  int value = 0;            ///< Stamina in a pack, hours of a time machine, experience of a gear material.
  int useConsume = 0;       ///< Units that one use takes; 0 if the item does not turn into rewards.
  bool isUseable = false;
  bool showInBag = true;
  FIELDS(type, itemName, icon, bgItem, description, value, useConsume, isUseable, showInBag)

  virtual std::string GetName() const;
  virtual std::string GetDescription() const;
  /// What `consume` units turn into. The caller grants that and spends the units.
  virtual std::vector<RewardData> GetUseRewards(std::int64_t consume) const;

 protected:
  std::int64_t CountUses(std::int64_t consume) const;
};

class CardHeroRandomData final : public ItemData {
 public:
  Tier tier = Tier::SR;
  FactionType faction = FactionType::None;
  FIELDS(tier, faction)

  std::vector<RewardData> GetUseRewards(std::int64_t consume) const override;
};

/// The player picks one reward of the pool.
class ItemChoiceData final : public ItemData {
 public:
  std::vector<RewardData> rewards;
  FIELDS(rewards)

  const std::vector<RewardData>& GetPoolRewards() const { return rewards; }
};

/// Pays `value` hours of one kind of idle income.
class TimeMachineData final : public ItemData {
 public:
  std::string GetName() const override;
  std::string GetDescription() const override;
  std::vector<RewardData> GetUseRewards(std::int64_t consume) const override;

 private:
  std::string label() const;
};

class StaticItemData : public std::vector<std::shared_ptr<ItemData>> {
 public:
  const ItemData* GetData(ItemType type) const;
};

}  // namespace qm
