#include "data/GameConfig.h"

#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "modes/challenges/ChallengeDifficultyData.h"
#include "progression/vip/VipUtils.h"
#include "shop/offers/PiggyBankLevelData.h"
#include "shop/stores/StoreData.h"

namespace qm {
namespace {

GameConfig LoadConfig() {
  GameConfig config;
  LoadTable("Config/GameConfig.json", config);
  return config;
}

}  // namespace

GameConfig& GameConfig::Instance() {
  static GameConfig instance = LoadConfig();
  return instance;
}

void GameConfig::Reset() { Instance() = LoadConfig(); }

const std::string& GameConfig::GetLinkGame() const {
  return isPremiumVersion ? linkGameAndroidPremium : linkGameAndroid;
}

bool GameConfig::IsRemoveInterstitialAd() const { return intervalAd < 1 || IsSparedForcedAds(); }

bool GameConfig::IsRemoveBannerAd() const { return !enableBanner || IsSparedForcedAds(); }

bool GameConfig::IsRemoveRewardedAd() const { return VipUtils::IsRemoveRewardedAd(); }

bool GameConfig::IsSparedForcedAds() const {
  return GameData::userData->campaign->stageId < stageUnlockAd || VipUtils::IsRemoveBannerAndInterstitialAd();
}

}  // namespace qm
