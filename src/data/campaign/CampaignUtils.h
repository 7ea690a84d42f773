#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/RunState.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

struct RewardData;

namespace CampaignUtils {

inline constexpr int CAMPAIGN_BATTLE_TIME = 180;
inline constexpr int CAMPAIGN_STAGE_RANKING = 501;
inline constexpr int TUTORIAL_STAGE_AUTO = 101;
inline constexpr int TUTORIAL_STAGE_SECOND_HERO = 102;
inline constexpr int TUTORIAL_STAGE_UPGRADE_HEROES = 103;
/// The levelling lessons may run up to this stage, and the idle chest shows from it on.
inline constexpr int TUTORIAL_STAGE_LAST_GUARDED = 104;
inline constexpr int TUTORIAL_STAGE_SOULSTONE = 220;
inline constexpr int DEFAULT_CAMPAIGN_STAGE_ID = 101;

// A feature is open once the stage to be played next is at least its own.
inline constexpr int STAGE_UNLOCK_TOWN = 201;
inline constexpr int STAGE_UNLOCK_GAME_EVENTS = 201;
inline constexpr int STAGE_UNLOCK_PACKAGE_INVESTMENT_GEMS = 201;
inline constexpr int STAGE_UNLOCK_RAID = 206;
inline constexpr int STAGE_UNLOCK_SPEED_X2 = 216;
inline constexpr int STAGE_UNLOCK_BOUNTY_QUEST = 316;
inline constexpr int STAGE_UNLOCK_SUB_TEAM_CAMPAIGN = 401;
/// Set by the remote configuration; 0 switches the ranking off.
inline PerRun<int> STAGE_UNLOCK_CAMPAIGN_RANKING{0};

int GetMapIndex(int stageId);
int GetStageIndex(int stageId);
int GetStageId(int mapIndex, int stageIndex);
/// 1205 for "12-5"; -1 for a text that is no stage name.
int GetStageId(std::string_view nameId);
std::string GetStageNameId(int stageId);
std::string GetMessageUnlockStage(int stageId);
int GetStageUnlockMode(GameMode mode);

bool IsLastStageInMap(int stageId);
bool IsLastMap(int stageId);
/// The last stage of the campaign is its own successor.
int GetNextStageId(int curStageId);
/// 0 if there is none.
int GetPreviousStageId(int curStageId);

// The rest is about the player's current stage.
/// The stage that the player plays next, which opens the features up to it.
int GetCurrentStageId();
/// Most of the lobby opens with the town, after the first map.
bool IsTownOpen();
bool IsCompletedMap(int mapIndex);
/// The whole first map is won and the next-map button is up: the moment of the idle chest's lesson.
bool HasJustWonFirstMap();
bool IsCompletedAllMaps();
/// How many maps are completed.
int GetLastCompletedMap();

/// Capped like the idle clock. Gear drops are drawn anew by every call.
std::vector<RewardData> GetIdleRewards(int minutes);
int GetIdleGold(float hours);
int GetIdleExpHero(float hours);
int GetIdleDust(float hours);

}  // namespace CampaignUtils

}  // namespace qm
