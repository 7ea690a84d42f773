#include "data/StaticGameData.h"

#include "data/Tables.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/gears/StaticGearData.h"
#include "data/items/ItemData.h"
#include "data/modes/BaseModeData.h"
#include "data/profile/StaticAccountLevelData.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "data/units/StaticUpgradeCostData.h"

namespace qm {
namespace {

constexpr std::string_view PATH_STATIC_GAME_MODE_DATA = "Scriptable Objects/GameModes";
constexpr std::string_view PATH_STATIC_ITEM_DATA = "Scriptable Objects/Items";
constexpr std::string_view PATH_STATIC_ACCOUNT_LEVEL_DATA = "Json/static_account_level_data";
constexpr std::string_view PATH_STATIC_HERO_LEVEL_UP_COST_DATA = "Json/static_hero_level_up_cost_data";
constexpr std::string_view PATH_STATIC_CRYSTAL_STATS = "Json/static_crystal_stats";

/// Without a `path`, the table knows its own files.
template <class Table>
void LoadOnce(std::shared_ptr<const Table>& slot, std::string_view path = {}) {
  if (slot) return;
  auto table = std::make_shared<Table>();
  if constexpr (requires { table->Load(); }) {
    table->Load();
  } else if constexpr (HasFields<Table>) {
    LoadTable(std::string(path) + ".json", *table);
  } else {
    LoadRows(path, *table);
  }
  slot = std::move(table);
}

}  // namespace

void StaticGameData::Load() {
  if (!campaign) campaign = std::make_shared<StaticCampaignData>();
  LoadOnce(gameModes, PATH_STATIC_GAME_MODE_DATA);
  LoadOnce(units);
  LoadOnce(items, PATH_STATIC_ITEM_DATA);
  LoadOnce(gears);
  LoadOnce(accountLevels, PATH_STATIC_ACCOUNT_LEVEL_DATA);
  LoadOnce(upgradeCost, PATH_STATIC_HERO_LEVEL_UP_COST_DATA);
  LoadOnce(crystalStats, PATH_STATIC_CRYSTAL_STATS);
}

}  // namespace qm
