#include "data/StaticGameData.h"

#include "data/Tables.h"
#include "data/achievements/AchievementData.h"
#include "data/bounty/StaticBountyData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/challenges/BaseModeData.h"
#include "data/events/login/LoginCalendars.h"
#include "data/gears/StaticGearData.h"
#include "data/items/ItemData.h"
#include "data/maze_conquest/relics/RelicData.h"
#include "data/profile/StaticAccountLevelData.h"
#include "data/quests/GuideQuestData.h"
#include "data/shop/offers/AdPackageData.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/shop/offers/DailyRechargeData.h"
#include "data/shop/offers/OfferPackageData.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "data/vip/VipData.h"

namespace qm {
namespace {

constexpr std::string_view PATH_STATIC_GAME_MODE_DATA = "Scriptable Objects/GameModes";
constexpr std::string_view PATH_STATIC_ITEM_DATA = "Scriptable Objects/Items";
constexpr std::string_view PATH_STATIC_DAILY_QUESTS_DATA = "Scriptable Objects/Quests/DailyQuests";
constexpr std::string_view PATH_STATIC_WEEKLY_QUESTS_DATA = "Scriptable Objects/Quests/WeeklyQuests";
constexpr std::string_view PATH_STATIC_ACHIEVEMENT_DATA = "Scriptable Objects/Achievements";
constexpr std::string_view PATH_STATIC_VIP_DATA = "Scriptable Objects/Vip";
constexpr std::string_view PATH_STATIC_OFFER_PACKAGE_DATA = "Scriptable Objects/OfferPackages";
constexpr std::string_view PATH_STATIC_CAMPAIGN_BUNDLE_DATA = "Scriptable Objects/CampaignBundles";
constexpr std::string_view PATH_STATIC_ACCOUNT_LEVEL_DATA = "Json/static_account_level_data";
constexpr std::string_view PATH_STATIC_HERO_LEVEL_UP_COST_DATA = "Json/static_hero_level_up_cost_data";
constexpr std::string_view PATH_STATIC_CRYSTAL_STATS = "Json/static_crystal_stats";

template <class Rows>
void DropLocked(Rows& rows) {
  std::erase_if(rows, [](const auto& row) {
    if constexpr (requires { row->isLocked; }) {
      return row->isLocked;
    } else {
      return row.isLocked;
    }
  });
}

void SortByLevel(StaticVipData& levels) { SortBy(levels, &VipData::id); }

/// Without a `path`, the table knows its own files.
template <class Table>
void LoadOnce(std::shared_ptr<const Table>& slot, std::string_view path = {},
              std::type_identity_t<void (*)(Table&)> tidy = nullptr) {
  if (slot) return;
  auto table = std::make_shared<Table>();
  if constexpr (requires { table->Load(); }) {
    table->Load();
  } else if constexpr (HasFields<Table>) {
    LoadTable(std::string(path) + ".json", *table);
  } else {
    LoadRows(path, *table);
  }
  if (tidy) tidy(*table);
  slot = std::move(table);
}

}  // namespace

void StaticGameData::Load() {
  if (!campaign) campaign = std::make_shared<StaticCampaignData>();
  LoadOnce(gameModes, PATH_STATIC_GAME_MODE_DATA);
  LoadOnce(units);
  LoadOnce(items, PATH_STATIC_ITEM_DATA);
  LoadOnce(dailyQuests, PATH_STATIC_DAILY_QUESTS_DATA);
  LoadOnce(weeklyQuests, PATH_STATIC_WEEKLY_QUESTS_DATA);
  LoadOnce(achievements, PATH_STATIC_ACHIEVEMENT_DATA, DropLocked);
  LoadOnce(gears);
  LoadOnce(relics);
  LoadOnce(vip, PATH_STATIC_VIP_DATA, SortByLevel);
  LoadOnce(offerPackages, PATH_STATIC_OFFER_PACKAGE_DATA, DropLocked);
  LoadOnce(campaignBundles, PATH_STATIC_CAMPAIGN_BUNDLE_DATA, DropLocked);
  LoadOnce(accountLevels, PATH_STATIC_ACCOUNT_LEVEL_DATA);
  LoadOnce(upgradeCost, PATH_STATIC_HERO_LEVEL_UP_COST_DATA);
  LoadOnce(crystalStats, PATH_STATIC_CRYSTAL_STATS);
  LoadOnce(bounties);
  LoadOnce(questDetails, "Scriptable Objects/Quests/Details");
  LoadOnce(guideQuests, "Scriptable Objects/Quests/GuideQuests", DropLocked);
  LoadOnce(subscriptions, "Scriptable Objects/Shop/Subscriptions");
  LoadOnce(dailyRecharge, "Scriptable Objects/Shop/DailyRecharge");
  LoadOnce(adPackages, "Scriptable Objects/Shop/AdPackages");
  LoadOnce(login30Day, "Scriptable Objects/Login/Login30Day");
  LoadOnce(login7Day, "Scriptable Objects/Login/Login7Day");
}

}  // namespace qm
