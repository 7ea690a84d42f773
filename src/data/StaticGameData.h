#pragma once

#include <memory>

namespace qm {

class StaticAccountLevelData;
class StaticCampaignData;
class StaticCrystalStats;
class StaticGameModeData;
class StaticGearData;
class StaticItemData;
class StaticUnitData;
class StaticUpgradeCostData;

/// Every fixed table; null until `Load`. They are only declared here, so include the header of each table that you
/// use. Lookups answer with a pointer that stays valid for the whole run, or with null.
class StaticGameData {
 public:
  std::shared_ptr<const StaticCampaignData> campaign;
  std::shared_ptr<const StaticGameModeData> gameModes;
  std::shared_ptr<const StaticUnitData> units;
  std::shared_ptr<const StaticItemData> items;
  std::shared_ptr<const StaticGearData> gears;
  std::shared_ptr<const StaticAccountLevelData> accountLevels;
  std::shared_ptr<const StaticUpgradeCostData> upgradeCost;
  std::shared_ptr<const StaticCrystalStats> crystalStats;

  /// Loads the tables that are not loaded yet. A missing or broken one is an error that names its file.
  void Load();
};

}  // namespace qm
