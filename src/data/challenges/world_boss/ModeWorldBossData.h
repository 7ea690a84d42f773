#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "platform/DateTime.h"

namespace qm {

/// How far a battle's damage has climbed the milestones.
struct WorldBossDamageProgress {
  int passed = 0;                    ///< The index of the highest milestone passed.
  std::optional<std::int64_t> next;  ///< None once the last one is passed.
  float fill = 1;                    ///< The share of the way from the passed milestone to the next.
};

class ModeWorldBossData final : public BaseModeData {
 public:
  /// Monday, 28 November 2022.
  static constexpr double STARTED_DATE_WORLD_BOSS_IN_MILISECONDS = 1'669'593'600'000;
  static constexpr int WORLD_BOSS_SEASON_DAYS = 7;
  /// Chests beyond this many are of high grade.
  static constexpr int NORMAL_CHEST_INTERVAL = 12;

  /// Rising damage thresholds. The index of the highest one passed is the battle's number of chests.
  std::vector<std::int64_t> rewardMilestones;

  /// None while the damage has passed no milestone. The last one is passed on reaching it, the others only beyond.
  std::optional<WorldBossDamageProgress> GetDamageProgress(float damage) const;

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
