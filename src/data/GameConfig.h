#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "foundation/enums/GameEvent.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class BaseGameEventData;
struct CampaignInvestmentData;
struct ChallengeDifficultyData;
struct LevelInvestmentData;
struct PiggyBankLevelData;
struct StoreData;

NAMED_ENUM(BuildMode, Developer, Production);

/// The configuration of this build, from `assets/Config/GameConfig.json`. Remote configuration, tests and the
/// sandboxes may change it while the game runs.
class GameConfig {
 public:
  /// Loads the file on first use in each run.
  static GameConfig& Instance();
  /// Forgets every change made since.
  static void Reset();

  int version = 0;
  BuildMode buildMode = BuildMode::Developer;
  bool isPremiumVersion = false;
  std::string linkGameAndroid;
  std::string linkGameAndroidPremium;
  std::string linkCommunity;
  std::string linkSupport;

  bool enableTutorial = true;
  bool enableVip = false;
  bool enableChooseHero = false;
  bool enableSkillSimulator = false;

  std::vector<GameEvent> activeEvents;  ///< These run whatever their schedule says.
  std::vector<HeroID> eventLegionWarHeroes;

  // What a new save of a developer build is given; `Common` gives nothing.
  Rarity cheatHeroRarity = Rarity::Elite;
  int cheatHeroLevel = 1;
  Rarity cheatGearRarity = Rarity::Common;
  int cheatGearLevel = 1;

  int totalCampaignMaps = 1;

  // What every new save starts with.
  int campaignStageId = 101;
  int gold = 0;
  int gems = 0;
  int dust = 0;
  int expHero = 0;

  Picture defaultAvatarGame;
  Color colorWhite;
  Color colorRed;
  Color colorGreen;
  Color colorBlue;  ///< Also the tint of a frozen unit.
  Color colorTaunted;

  int stageUnlockAd = 206;
  int intervalAd = 0;  ///< Battles between two interstitials; below 1 there are none.
  bool enableBanner = false;

  // Each of these has a table of its own. They are only declared here, so include the header of each that you use.
  std::vector<std::shared_ptr<const BaseGameEventData>> eventData;
  std::vector<ChallengeDifficultyData> challengeDifficulties;
  std::shared_ptr<const CampaignInvestmentData> campaignInvestmentData;
  std::shared_ptr<const LevelInvestmentData> levelInvestmentData;
  std::vector<PiggyBankLevelData> piggyBankLevels;
  std::vector<StoreData> stores;

  FIELDS(version, buildMode, isPremiumVersion, linkGameAndroid, linkGameAndroidPremium, linkCommunity, linkSupport,
         enableTutorial, enableVip, enableChooseHero, enableSkillSimulator, activeEvents, eventLegionWarHeroes,
         cheatHeroRarity, cheatHeroLevel, cheatGearRarity, cheatGearLevel, totalCampaignMaps, campaignStageId, gold,
         gems, dust, expHero, defaultAvatarGame, colorWhite, colorRed, colorGreen, colorBlue, colorTaunted,
         stageUnlockAd, intervalAd, enableBanner)

  const BaseGameEventData* GetEventData(GameEvent id) const;
  const std::string& GetLinkGame() const;
  bool IsRemoveInterstitialAd() const;
  bool IsRemoveBannerAd() const;
  bool IsRemoveRewardedAd() const;

 private:
  bool IsSparedForcedAds() const;
};

}  // namespace qm
