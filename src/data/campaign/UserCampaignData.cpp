/*
 * Keeps the player's campaign progress, idle reward clock and ranking result in one save part. A
 * win moves the stage on, or marks a map's last stage as passed and stays there until `NextMap`. A
 * win also tries to start the idle clock, whose elapsed time is capped by a limit that VIP can
 * raise.
 */
#include "data/campaign/UserCampaignData.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipUtils.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/time/TimeManager.h"
#include "platform/Analytics.h"

namespace qm {

REGISTER_SAVE_PART(UserCampaignData, 20, "campaign", "key_user_campaign", "load_campaign_error",
                   Localizable("Campaign"))

namespace {

using namespace CampaignUtils;

// Map 1, stage 10: wins on later stages send no attribution event.
constexpr int kLastAttributedStage = 110;
// Map 1, stage 2: idle rewards stay locked while the player is still on stage 101.
constexpr int kFirstIdleStage = 102;

}  // namespace

void UserCampaignData::InitData() {
  stageId = GameConfig::Instance().campaignStageId;
  isDataChanged = true;
}

void UserCampaignData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyPlayed = 0;
}

void UserCampaignData::ValidateData() {
  ValidateStage();
  // An idle clock that starts in the future saw the device's clock go back: it counts again from now.
  if (MasterInfo::isFetchedTime() && lastTimeGetAfkRewards > TimeManager::GetMilisecondsNow()) ResetAfkTime();
}

void UserCampaignData::ValidateStage() {
  // An id beyond the last map is first brought into that map, so that there is a map to measure it
  // against.
  const int mapIndex = std::clamp(GetMapIndex(stageId), 0, GameConfig::Instance().totalCampaignMaps - 1);
  const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapData(mapIndex);
  if (!map) return;
  const int nearest = std::clamp(stageId, GetStageId(mapIndex, 0), GetStageId(mapIndex, map->numberStages - 1));
  if (nearest == stageId) return;
  DebugCustom::LogError("Invalid stage id={0}", stageId);
  // Must be read before `stageId` is overwritten. If map 1 has 10 stages, id 115 becomes 110 and
  // the map counts as passed; an id that is raised instead clears the flag.
  isPassedStage = nearest < stageId;
  stageId = nearest;
  DebugCustom::LogError("StageId={0}", stageId);
  isDataChanged = true;
}

void UserCampaignData::Play() {
  ++dailyPlayed;
  isDataChanged = true;
}

void UserCampaignData::WinStage() {
  DebugCustom::Log("WinStage={0}", stageId);
  if (stageId <= kLastAttributedStage) {
    Service<Analytics>().SendAttributionEvent(Format("af_complete_stage_{0}", GetStageIndex(stageId) + 1));
  }
  // The event above needs the stage just won, so the id may move only from here on.
  isPassedStage = IsLastStageInMap(stageId);
  if (!isPassedStage) stageId = GetNextStageId(stageId);
  DebugCustom::Log("NextStage={0}, Passed={1}", stageId, isPassedStage);
  // Comes after the move because the unlock tests the new stage id.
  UnlockAfkRewards();
  isDataChanged = true;
}

void UserCampaignData::NextMap() {
  stageId = GetNextStageId(stageId);
  isPassedStage = false;
  isDataChanged = true;
}

void UserCampaignData::UnlockAfkRewards() {
  // Without fetched time nothing is unlocked, and a later win tries again. Once unlocked, further
  // wins leave the clock alone.
  if (!MasterInfo::isFetchedTime() || canReceiveAfkRewards || stageId < kFirstIdleStage) return;
  const double firstLogin = PlayerProfile::GetFirstTimeLogin();
  canReceiveAfkRewards = true;
  lastTimeGetAfkRewards =
      firstLogin != StaticValue::defaultDateMiliseconds ? firstLogin : TimeManager::GetMilisecondsNow();
  isDataChanged = true;
}

int UserCampaignData::GetMaxMinuteAfk() const {
  // The bonus is in hours: 2 adds 120 minutes.
  return StaticValue::MAX_IDLE_TIME_BY_MINUTES + 60 * VipUtils::GetAfkMaxHourBonus();
}

double UserCampaignData::GetAfkTimeInSeconds() const {
  const TimeSpan away = TimeManager::GetTimeNow() - Extensions::ToDateTime(lastTimeGetAfkRewards);
  // A start time in the future counts as zero, not as negative time.
  return std::clamp(away, TimeSpan(), TimeSpan::FromMinutes(GetMaxMinuteAfk())).TotalSeconds();
}

void UserCampaignData::ClaimAfkRewards() {
  ++afkClaimed;
  isDataChanged = true;
}

void UserCampaignData::ResetAfkTime() {
  lastTimeGetAfkRewards = TimeManager::GetMilisecondsNow();
  isDataChanged = true;
}

// Overwrites both values without comparing them with the old ones, so the caller decides what is
// best.
void UserCampaignData::SetRankingData(int bestStageId, int seconds) {
  DebugCustom::Log("[SetRankingData] stage={0}, time={1}", bestStageId, seconds);
  rankingStageId = bestStageId;
  rankingTime = seconds;
  isDataChanged = true;
}

void UserCampaignData::ClaimGift() {
  isClaimedGift = true;
  isDataChanged = true;
}

}  // namespace qm
