#pragma once

#include <span>
#include <vector>

#include "data/stats/BattleGearData.h"
#include "data/stats/Stats.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class UserHero;
struct HeroData;
struct HeroDataModel;

/// All that a battle or a power figure knows of a hero. Neither reads the save.
struct BattleHeroData {
  HeroID id = {};
  Rarity rarity = Rarity::Common;
  int level = 0;
  int skinId = 0;
  std::vector<BattleGearData> gears;
  float hpRemaining = 1;      ///< Share of full hp at the start.
  float energyRemaining = 0;  ///< Share of full energy at the start.
  float scalePower = 0;       ///< Above 0, a factor on attack and maximum hp.
  FIELDS(id, rarity, level, skinId, gears, hpRemaining, energyRemaining, scalePower)

  BattleHeroData() = default;
  BattleHeroData(HeroID id, Rarity rarity, int level, int skinId = 0, std::vector<BattleGearData> gears = {},
                 float scalePower = 0);
  explicit BattleHeroData(const UserHero& hero);
  explicit BattleHeroData(const HeroDataModel& model);

  const HeroData* sourceData() const;
  std::vector<StatModifier> GetModifiers() const;
  Stats GetStats(std::span<const StatModifier> otherModifiers = {}) const;
};

}  // namespace qm
