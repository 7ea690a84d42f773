/*
 * Loads the configuration and answers questions about it, chiefly which ads are left out.
 * `LoadConfig` reads the main file, then runs the registered table loaders in order of place;
 * asking for that order sorts the registry and closes it. `Instance` hands out one changeable
 * object per run, which `Reset` overwrites.
 */
#include "data/GameConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/ConfigTables.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/events/BaseGameEventData.h"
#include "data/shop/offers/CampaignInvestmentData.h"
#include "data/shop/offers/LevelInvestmentData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "data/shop/stores/StoreData.h"
#include "data/vip/VipUtils.h"
#include "foundation/RunState.h"

namespace qm {
namespace {

struct ConfigTableRegistry {
  std::vector<ConfigTableKind> kinds;
  bool isSorted = false;
};

ConfigTableRegistry& Registry() {
  // Built on the first call, so tables can register during static initialisation in whatever order
  // the files come.
  static ConfigTableRegistry registry;
  return registry;
}

GameConfig LoadConfig() {
  GameConfig config;
  LoadTable("Config/GameConfig.json", config);
  for (const ConfigTableKind& kind : ConfigTableKinds()) kind.load(config);
  return config;
}

}  // namespace

bool RegisterConfigTable(const ConfigTableKind& kind) {
  ConfigTableRegistry& registry = Registry();
  const auto isTaken = [&](const ConfigTableKind& other) {
    return other.place == kind.place || other.path == kind.path;
  };
  // Place and path must each be unique, and a table added after sorting would be absent from a
  // configuration already loaded.
  if (registry.isSorted || std::ranges::any_of(registry.kinds, isTaken))
    throw std::logic_error("The configuration table " + std::string(kind.path) + " is registered too late or twice.");
  registry.kinds.push_back(kind);
  return true;
}

const std::vector<ConfigTableKind>& ConfigTableKinds() {
  ConfigTableRegistry& registry = Registry();
  if (!registry.isSorted) {
    std::ranges::sort(registry.kinds, {}, &ConfigTableKind::place);
    registry.isSorted = true;
  }
  return registry.kinds;
}

GameConfig& GameConfig::Instance() {
  static const auto config = PerRun<GameConfig>::MadeBy(LoadConfig);
  return config.Get();
}

// Assigns into the same object, so references from `Instance` stay valid, but pointers to rows of
// the old tables must not be kept.
void GameConfig::Reset() { Instance() = LoadConfig(); }

const BaseGameEventData* GameConfig::GetEventData(GameEvent id) const {
  const auto* settings = FindRow(eventData, &BaseGameEventData::id, id, "[GetEventData] Not found=");
  // The table keeps ownership of the row; the result is null if no row has this id.
  return settings ? settings->get() : nullptr;
}

const std::string& GameConfig::GetLinkGame() const {
  return isPremiumVersion ? linkGameAndroidPremium : linkGameAndroid;
}

bool GameConfig::IsRemoveInterstitialAd() const { return intervalAd < 1 || IsSparedForcedAds(); }

bool GameConfig::IsRemoveBannerAd() const { return !enableBanner || IsSparedForcedAds(); }

bool GameConfig::IsRemoveRewardedAd() const { return VipUtils::IsRemoveRewardedAd(); }

// With `stageUnlockAd` at 206, a player at stage 205 is spared; from 206 on, the VIP check
// decides.
bool GameConfig::IsSparedForcedAds() const {
  return CampaignUtils::GetCurrentStageId() < stageUnlockAd || VipUtils::IsRemoveBannerAndInterstitialAd();
}

}  // namespace qm
