#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/enums/GameMode.h"
#include "data/enums/HeroID.h"

namespace qm {

class PlayerArenaData;
struct TeamData;

/// What one scene hands to the next: the lobby describes the coming battle here, and the battle reads it.
struct DynamicValue {
  /// Back to the values of a fresh launch.
  static void Reset();

  static inline GameMode gameMode = GameMode::Prototype;
  static inline CampaignMode campaignMode = CampaignMode::Standard;
  static inline int lastPlayedCampaignStage = 0;
  static inline int challengeDifficultyIndex = -1;  ///< Of a raid or faction boss; -1 for none.
  static inline int staminaConsume = 0;             ///< Paid only for a won battle.
  static inline bool isAutoSkill = false;
  static inline bool isUsingDynamicJoystick = false;
  static inline std::shared_ptr<TeamData> teamA;  ///< The player's side.
  static inline std::shared_ptr<TeamData> teamB;
  static inline HeroID trialHero = HeroID::None;
  static inline HeroID controlHeroId = HeroID::None;  ///< Who was steered last.
  static inline int lastChallengeMazeIndex = -1;
  static inline int lastChallengeLabyrinthIndex = -1;
  static inline std::shared_ptr<PlayerArenaData> localPlayerArenaData;
  static inline std::shared_ptr<PlayerArenaData> opponentArenaData;

  static inline int lastVipLevel = 0;              ///< The lobby announces any level above this.
  static inline std::vector<HeroID> revealHeroes;  ///< New heroes that wait for the reveal screen.
  static inline int countShowInterstitial = 0;     ///< Wins since the last interstitial ad.

  /// Seconds since launch. Each flag says that its popup has been recommended in this run.
  static inline float lastTimeShowRecommendPopups = 0;
  static inline bool isRecommendLogin = false;
  static inline bool isRecommend7Day = false;
  static inline bool isRecommendBundleCampaign = false;
  static inline bool isRecommendWelcomePack = false;
  static inline bool isRecommendSubscription = false;
  static inline bool isRecommendPiggyBank = false;
  /// By name: the side buttons that have been tapped in this run.
  static inline std::set<std::string> tappedLobbyButtons;
};

}  // namespace qm
