#pragma once

#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/items/RewardData.h"
#include "data/maze_conquest/conquest/ConquestMissionData.h"
#include "data/online/HeroDataModel.h"
#include "platform/DateTime.h"

namespace qm {

struct ConquestMissionState {
  ConquestMissionID id = ConquestMissionID::VICTORY;
  bool completed = false;
  FIELDS(id, completed)

  void SetComplete();
};

/// A stage keeps the enemies and missions of its first opening until the cycle ends.
struct ConquestStageProgression {
  int index = 0;
  std::vector<ConquestMissionState> missions;  ///< One from each pool, in order.
  HeroLineUp heroes;
  FIELDS(index, missions, heroes)

  bool isStageBoss() const;
  int GetStars() const;
  /// What earning star number `stars` pays at the chosen level.
  std::vector<RewardData> GetRewards(int stars) const;
  int GetBossLevel() const;

  void CreateMissions();
  void CreateTeam(int level);
  /// Makes anew whatever has been lost.
  void Validate();
  /// Draws another mission for that place. The first place cannot be changed. False when the mission stays.
  bool RefreshMission(int missionIndex);
};

class UserModeConquestData final : public BaseUserData {
 public:
  int dateIndex = 0;
  int level = 0;       ///< 0 until one is chosen for this cycle.
  int stageIndex = 0;  ///< The stage to be won next.
  std::vector<ConquestStageProgression> stages;
  int levelHighest = 0;
  int completedTimes = 0;
  OrderedMap<int, int> levelClearances;  ///< How often each level was finished with every star.
  std::vector<int> claimedChests;
  int dailyAds = 0;  ///< Counts for the whole cycle, despite its name.

  void RefreshNewDay() override;
  /// Keeps what was achieved over all cycles.
  void Reset();
  static DateTime GetDayStart();
  static DateTime GetDayEnd();

  void SelectLevel(int chosenLevel);
  /// Null for a stage that has not been opened. The pointer lasts until the next `AddStage`.
  ConquestStageProgression* GetStageProgression(int index);
  void AddStage(ConquestStageProgression record);
  void NextStage();
  void WinLevel();
  void ClearanceLevel();
  int GetNumberClearances(int ofLevel) const { return levelClearances.GetOr(ofLevel); }
  int GetHighestLevelClearances() const;
  int GetClaimedStars() const;
  void ClaimChest(int index);
  void WatchAdRenewal();

  FIELDS(dateIndex, level, stageIndex, stages, levelHighest, completedTimes, levelClearances, claimedChests, dailyAds)
};

}  // namespace qm
