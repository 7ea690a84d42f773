#include "data/GameConfig.h"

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

GameConfig LoadConfig() {
  GameConfig config;
  LoadTable("Config/GameConfig.json", config);
  LoadTable("Scriptable Objects/Events.json", config.eventData);
  LoadTable("Scriptable Objects/ChallengeDifficulties.json", config.challengeDifficulties);
  LoadTable("Scriptable Objects/Shop/CampaignInvestment.json", config.campaignInvestmentData);
  LoadTable("Scriptable Objects/Shop/LevelInvestment.json", config.levelInvestmentData);
  LoadTable("Scriptable Objects/Shop/PiggyBank.json", config.piggyBankLevels);
  LoadTable("Scriptable Objects/Shop/Stores.json", config.stores);
  return config;
}

}  // namespace

GameConfig& GameConfig::Instance() {
  static const auto config = PerRun<GameConfig>::MadeBy(LoadConfig);
  return config.Get();
}

void GameConfig::Reset() { Instance() = LoadConfig(); }

const BaseGameEventData* GameConfig::GetEventData(GameEvent id) const {
  const auto* settings = FindRow(eventData, &BaseGameEventData::id, id, "[GetEventData] Not found=");
  return settings ? settings->get() : nullptr;
}

const std::string& GameConfig::GetLinkGame() const {
  return isPremiumVersion ? linkGameAndroidPremium : linkGameAndroid;
}

bool GameConfig::IsRemoveInterstitialAd() const { return intervalAd < 1 || IsSparedForcedAds(); }

bool GameConfig::IsRemoveBannerAd() const { return !enableBanner || IsSparedForcedAds(); }

bool GameConfig::IsRemoveRewardedAd() const { return VipUtils::IsRemoveRewardedAd(); }

bool GameConfig::IsSparedForcedAds() const {
  return CampaignUtils::GetCurrentStageId() < stageUnlockAd || VipUtils::IsRemoveBannerAndInterstitialAd();
}

}  // namespace qm
