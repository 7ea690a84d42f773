#pragma once

#include <string>
#include <vector>

#include "data/online/GearDataModel.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class UserHero;
struct BattleHeroData;
struct TeamData;

/// Enough of a hero for a portrait on a leaderboard.
struct HeroDataModelMinimized {
  HeroID id = {};
  int level = 0;
  Rarity rarity = Rarity::Common;
  FIELDS(id, level, rarity)
};

/// A hero with its gear, stored to be fought later or by someone else.
struct HeroDataModel {
  HeroID id = {};
  int level = 0;
  Rarity rarity = Rarity::Common;
  int skinId = 0;
  std::vector<GearDataModel> gears;
  float scalePower = 0;       ///< Above 0, a factor on attack and maximum hp.
  float hpRemaining = 1;      ///< Share of full hp.
  float energyRemaining = 0;  ///< Share of full energy.
  FIELDS(id, level, rarity, skinId, gears, scalePower, hpRemaining, energyRemaining)

  HeroDataModel() = default;
  explicit HeroDataModel(const UserHero& hero);
  explicit HeroDataModel(const BattleHeroData& hero);
};

/// Heroes by the decimal text of their team slot.
using HeroLineUp = OrderedMap<std::string, HeroDataModel>;

HeroLineUp LineUpOf(const TeamData& team);

}  // namespace qm
