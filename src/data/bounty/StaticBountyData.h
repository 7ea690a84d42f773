#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct RarityData;

/// Its number indexes the per-rarity lists below.
NAMED_ENUM(BountyRarity, Common, Rare, Elite, Legendary, Mythical, Ascended);

struct BountyRarityData {
  BountyRarity type = BountyRarity::Common;
  int requireHeroMatchRarity = 0;   ///< How many of the heroes sent must be of the converted rarity or above.
  int requireHeroMatchFaction = 0;  ///< The number of slots, each for one hero.
  int duration = 0;                 ///< Hours.
  int exp = 0;
  FIELDS(type, requireHeroMatchRarity, requireHeroMatchFaction, duration, exp)

  /// The hero rarity of the same name.
  Rarity GetConvertedRarity() const;
  const RarityData* GetConvertedRarityData() const;
  std::vector<FactionType> GetRandomRequiredFactions() const;
};

struct BountyLevelData {
  int level = 0;
  int exp = 0;
  int dailyLimit = 5;
  std::vector<float> rateQuestByRarity;
  FIELDS(level, exp, dailyLimit, rateQuestByRarity)

  /// Whatever the rates leave of 1 goes to `Common`.
  BountyRarity GetRandomRarity() const;
};

struct BountyRewardData {
  ItemType itemType = ItemType::NONE;
  std::vector<int> quantityByRarity;
  FIELDS(itemType, quantityByRarity)
};

class StaticBountyData {
 public:
  std::vector<BountyRarityData> rarities;
  std::vector<BountyLevelData> levels;
  std::vector<BountyRewardData> rewards;

  void Load();

  const BountyRarityData* GetRarityData(BountyRarity type) const;
  const BountyLevelData* GetLevelData(int level) const;
  const BountyRewardData* GetRewardData(ItemType type) const;
  /// The highest level stands for any that does not exist.
  int GetExpOfLevel(int level) const;
  ItemType GetRandomRewardType() const;
};

}  // namespace qm
