#pragma once

#include "data/BaseUserData.h"
#include "data/campaign/CampaignUtils.h"

namespace qm {

class UserCampaignData final : public BaseUserData {
 public:
  /// The stage to be played next. It rests on a map's last stage, with `isPassedStage` set, until `NextMap`.
  int stageId = CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;
  bool isPassedStage = false;
  int dailyPlayed = 0;
  bool canReceiveAfkRewards = false;
  double lastTimeGetAfkRewards = 0;  ///< Epoch milliseconds.
  int afkClaimed = 0;
  int rankingStageId = 0;
  int rankingTime = 0;  ///< Seconds.
  bool isClaimedGift = false;
  FIELDS(stageId, isPassedStage, dailyPlayed, canReceiveAfkRewards, lastTimeGetAfkRewards, afkClaimed, rankingStageId,
         rankingTime, isClaimedGift)

  void InitData() override;
  void ValidateData() override;
  void RefreshNewDay() override;

  /// Moves a stage id that the campaign does not have to the nearest one that it has.
  void ValidateStage();
  void Play();
  void WinStage();
  void NextMap();

  /// Idle time counts from the first login, so the first claim may already be a full one.
  void UnlockAfkRewards();
  int GetMaxMinuteAfk() const;
  double GetAfkTimeInSeconds() const;
  /// Counts an opening of the chest. The clock runs on until the rewards are paid.
  void ClaimAfkRewards();
  void ResetAfkTime();

  void SetRankingData(int bestStageId, int seconds);
  void ClaimGift();
};

}  // namespace qm
