/*
 * Places a battle's damage among the milestones, names the world boss seasons and rolls the chest
 * rewards. Every season question goes to one calendar, so season names and start dates agree.
 * Chests are rolled one by one from the player's idle campaign income, and `GetRewards` joins both
 * grades before passing them to `ItemUtils::Shorten`.
 */
#include "data/challenges/world_boss/ModeWorldBossData.h"

#include <algorithm>

#include "data/campaign/CampaignUtils.h"
#include "data/challenges/SeasonCalendar.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

constexpr const SeasonCalendar& kSeasons = kWorldBossSeasons;
// Ties the shared calendar to this class's constants: changing the start or the length in one
// place alone stops the build.
static_assert(kSeasons == SeasonCalendar(ModeWorldBossData::STARTED_DATE_WORLD_BOSS_IN_MILISECONDS,
                                         ModeWorldBossData::WORLD_BOSS_SEASON_DAYS));
constexpr int kLeastChests = 2;
// Chests are measured in hours of idle income, so a normal one is worth 18 minutes.
constexpr float kNormalChestHours = 0.3f;
constexpr float kHighChestHours = 2;
constexpr int kHighChestMinGems = 10;
constexpr int kHighChestMaxGems = 29;

std::vector<RewardData> IdleIncome(float hours) {
  return {{ItemType::GOLD, CampaignUtils::GetIdleGold(hours)},
          {ItemType::EXP_HERO, CampaignUtils::GetIdleExpHero(hours)},
          {ItemType::DUST, CampaignUtils::GetIdleDust(hours)}};
}

}  // namespace

REGISTER(ModeWorldBossData)

std::optional<WorldBossDamageProgress> ModeWorldBossData::GetDamageProgress(float damage) const {
  if (rewardMilestones.empty()) return std::nullopt;
  const int last = Count(rewardMilestones) - 1;
  // Handled apart because the last milestone has no successor. `next` stays empty and `fill` keeps
  // its default of 1, and the loop below can read `passed + 1` without leaving the list.
  if (damage >= static_cast<float>(rewardMilestones[last])) return WorldBossDamageProgress{.passed = last};
  // Going down from the top, the first threshold below the damage is the highest one passed. With
  // milestones 0, 100 and 300, damage 150 gives passed 1, next 300 and fill 50 / 200 = 0.25.
  // Damage of exactly 100 still gives passed 0, with fill 1.
  for (int passed = last - 1; passed >= 0; --passed) {
    const auto low = static_cast<float>(rewardMilestones[passed]);
    const auto high = static_cast<float>(rewardMilestones[passed + 1]);
    if (damage > low)
      return WorldBossDamageProgress{passed, rewardMilestones[passed + 1], (damage - low) / (high - low)};
  }
  return std::nullopt;
}

std::string ModeWorldBossData::GetWeekRangeString(DateTime date) { return kSeasons.IdAt(date); }

DateTime ModeWorldBossData::GetFirstDayOfSeason(DateTime date) { return kSeasons.StartAt(date); }

std::string ModeWorldBossData::GetCurrentWeek() { return GetWeekRangeString(TimeManager::GetTimeNow()); }

std::string ModeWorldBossData::GetPreviousWeek() {
  // Going back exactly one season length lands in the previous season from any moment of the
  // current one.
  return GetWeekRangeString(TimeManager::GetTimeNow().AddDays(-WORLD_BOSS_SEASON_DAYS));
}

std::vector<RewardData> ModeWorldBossData::GetRewards(int chestRewarded) {
  std::vector<RewardData> rewards =
      GetNormalGradeRewards(std::clamp(chestRewarded, kLeastChests, NORMAL_CHEST_INTERVAL));
  // With 12 chests or fewer this count is zero or negative, and the loop adds nothing. So 15
  // chests pay 12 normal and 3 high ones, while 1 chest pays 2 normal ones.
  Append(rewards, GetHighGradeRewards(chestRewarded - NORMAL_CHEST_INTERVAL));
  return ItemUtils::Shorten(rewards);
}

std::vector<RewardData> ModeWorldBossData::GetNormalGradeRewards(int times) {
  std::vector<RewardData> rewards;
  for (int chest = 0; chest < times; ++chest) Append(rewards, IdleIncome(kNormalChestHours));
  return rewards;
}

std::vector<RewardData> ModeWorldBossData::GetHighGradeRewards(int times) {
  std::vector<RewardData> rewards;
  for (int chest = 0; chest < times; ++chest) {
    // The upper bound of the integer range is excluded, hence the `+ 1`: a chest holds 10 to 29
    // gems.
    rewards.emplace_back(ItemType::GEMS, Random::Range(kHighChestMinGems, kHighChestMaxGems + 1));
    Append(rewards, IdleIncome(kHighChestHours));
  }
  return rewards;
}

}  // namespace qm
