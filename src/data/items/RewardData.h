#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/stats/BattleGearData.h"
#include "foundation/enums/GearSlotType.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct RewardDetailHero {
  HeroID id = {};
  Rarity rarity = Rarity::Common;
  FIELDS(id, rarity)
};

/// Without an `id` the hero is drawn: from `faction` if one is given, an SSR if `isElite`, else an SR.
struct RewardDetailHeroFragment {
  HeroID id = {};
  FactionType faction = FactionType::None;
  bool isElite = false;
  FIELDS(id, faction, isElite)
};

/// Without an id in `data` the gear is drawn by slot and rarity.
struct RewardDetailGear {
  BattleGearData data;
  GearSlotType randomSlotType = GearSlotType::Weapon;
  Rarity randomRarity = Rarity::Common;
  FIELDS(data, randomSlotType, randomRarity)
};

/// One reward or one cost. A plain value: a copy shares nothing with its source.
struct RewardData {
  ItemType type = ItemType::NONE;
  std::int64_t quantity = 0;
  std::optional<RewardDetailHero> hero;
  std::optional<RewardDetailHeroFragment> heroFragment;
  std::optional<RewardDetailGear> gear;
  FIELDS(type, quantity, hero, heroFragment, gear)

  RewardData() = default;
  RewardData(ItemType type, std::int64_t quantity) : type(type), quantity(quantity) {}
  static RewardData Hero(HeroID id, Rarity rarity, std::int64_t quantity = 1);
  static RewardData Fragments(RewardDetailHeroFragment detail, std::int64_t quantity);
  static RewardData Gear(GearID id, int level = 0);
  static RewardData RandomGear(GearSlotType slot, Rarity rarity, std::int64_t quantity = 1);

  std::string GetTitle() const;
  std::string GetDescription() const;
};

/// What is unlocked once some count reaches `requirement`.
struct RewardDataMilestone {
  int requirement = 0;
  std::vector<RewardData> rewards;
  FIELDS(requirement, rewards)
};

}  // namespace qm
