#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/RunState.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class PlayerArenaData;
struct TeamData;

/// What one scene hands to the next: the lobby describes the coming battle here, and the battle reads it. Each run of
/// the game has its own.
struct DynamicValue {
  static inline PerRun<GameMode> gameMode;
  static inline PerRun<CampaignMode> campaignMode{CampaignMode::Standard};
  static inline PerRun<int> lastPlayedCampaignStage{0};
  static inline PerRun<int> challengeDifficultyIndex{-1};  ///< Of a raid or faction boss; -1 for none.
  static inline PerRun<int> staminaConsume{0};             ///< Paid only for a won battle.
  static inline PerRun<bool> isAutoSkill{false};
  static inline PerRun<bool> isUsingDynamicJoystick{false};
  static inline PerRun<std::shared_ptr<TeamData>> teamA;  ///< The player's side.
  static inline PerRun<std::shared_ptr<TeamData>> teamB;
  static inline PerRun<HeroID> trialHero;
  static inline PerRun<HeroID> controlHeroId;  ///< Who was steered last.
  static inline PerRun<int> lastChallengeMazeIndex{-1};
  static inline PerRun<int> lastChallengeLabyrinthIndex{-1};
  static inline PerRun<std::shared_ptr<PlayerArenaData>> localPlayerArenaData;
  static inline PerRun<std::shared_ptr<PlayerArenaData>> opponentArenaData;

  static inline PerRun<int> lastVipLevel{0};               ///< The lobby announces any level above this.
  static inline PerRun<std::vector<HeroID>> revealHeroes;  ///< New heroes that wait for the reveal screen.
  static inline PerRun<int> countShowInterstitial{0};      ///< Wins since the last interstitial ad.

  /// Seconds since launch. Each flag says that its popup has been recommended in this run.
  static inline PerRun<float> lastTimeShowRecommendPopups{0};
  static inline PerRun<bool> isRecommendLogin{false};
  static inline PerRun<bool> isRecommend7Day{false};
  static inline PerRun<bool> isRecommendBundleCampaign{false};
  static inline PerRun<bool> isRecommendWelcomePack{false};
  static inline PerRun<bool> isRecommendSubscription{false};
  static inline PerRun<bool> isRecommendPiggyBank{false};
  /// By name: the side buttons that have been tapped in this run.
  static inline PerRun<std::set<std::string>> tappedLobbyButtons;
};

}  // namespace qm
