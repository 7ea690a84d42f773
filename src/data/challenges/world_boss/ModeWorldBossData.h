#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "platform/DateTime.h"

namespace qm {

class ModeWorldBossData final : public BaseModeData {
 public:
  /// Monday, 28 November 2022.
  static constexpr double STARTED_DATE_WORLD_BOSS_IN_MILISECONDS = 1'669'593'600'000;
  static constexpr int WORLD_BOSS_SEASON_DAYS = 7;
  /// Chests beyond this many are of high grade.
  static constexpr int NORMAL_CHEST_INTERVAL = 12;

  /// Rising damage thresholds. The index of the highest one passed is the battle's number of chests.
  std::vector<std::int64_t> rewardMilestones;

  static std::string GetWeekRangeString(DateTime date);
  static DateTime GetFirstDayOfSeason(DateTime date);
  static std::string GetCurrentWeek();
  static std::string GetPreviousWeek();

  /// Never fewer than two chests.
  static std::vector<RewardData> GetRewards(int chestRewarded);
  static std::vector<RewardData> GetNormalGradeRewards(int times);
  static std::vector<RewardData> GetHighGradeRewards(int times);

  FIELDS(rewardMilestones)
};

}  // namespace qm
