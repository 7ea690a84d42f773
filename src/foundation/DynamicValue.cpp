/*
 * Puts the current run's handover values back to a neutral state in one call; as each is a
 * `PerRun`, a game must be running.
 */
#include "foundation/DynamicValue.h"

namespace qm {

void DynamicValue::Reset() {
  gameMode = GameMode::Prototype;
  campaignMode = CampaignMode::Standard;
  lastPlayedCampaignStage = staminaConsume = 0;
  controlHeroId = HeroID::None;
  challengeDifficultyIndex = lastChallengeMazeIndex = lastChallengeLabyrinthIndex = -1;
  isAutoSkill = isUsingDynamicJoystick = false;
  // Gives up this run's share of the team records, which live on only while someone else holds
  // them.
  teamA = teamB = nullptr;
  trialHero = HeroID::None;
  localPlayerArenaData = opponentArenaData = nullptr;

  lastVipLevel = countShowInterstitial = 0;
  revealHeroes.clear();

  lastTimeShowRecommendPopups = 0;
  isRecommendLogin = isRecommend7Day = isRecommendBundleCampaign = false;
  isRecommendWelcomePack = isRecommendSubscription = isRecommendPiggyBank = false;
  tappedLobbyButtons.clear();
}

}  // namespace qm
