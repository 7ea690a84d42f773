/*
 * Answers which faction bosses are open on the current weekday and what a win pays at a
 * difficulty. Both day checks match the weekday number from `TimeManager::GetTimeNow` against a
 * boss's `openDays`.
 */
#include "data/challenges/faction_boss/ModeFactionBossData.h"

#include <utility>

#include "engine/core/Lists.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER(ModeFactionBossData)

bool FactionBossData::IsOpenToday() const { return Contains(openDays, ToInt(TimeManager::GetTimeNow().Weekday())); }

// A boss is listed once for each of its open days that is today.
std::vector<FactionType> ModeFactionBossData::GetFactionBossToday() const {
  // Read once, so every boss is judged against the same day even if midnight passes during the
  // loop.
  const int today = ToInt(TimeManager::GetTimeNow().Weekday());
  std::vector<FactionType> factions;
  for (const FactionBossData& boss : dataBosses) {
    for (const int day : boss.openDays) {
      if (day == today) factions.push_back(boss.faction);
    }
  }
  return factions;
}

std::vector<RewardData> ModeFactionBossData::GetRewards(int difficultyIndex, FactionType faction) const {
  std::vector<RewardData> rewards;
  for (const auto& [type, amounts] :
       {std::pair(ItemType::GOLD, &gold), {ItemType::EXP_HERO, &exp}, {ItemType::DUST, &dust}}) {
    // The first list too short for the difficulty ends the whole calculation with what was added
    // so far. With five gold entries but four of experience, index 4 returns the gold alone,
    // without dust or fragments.
    if (!HasIndex(*amounts, difficultyIndex)) return rewards;
    rewards.emplace_back(type, (*amounts)[difficultyIndex]);
  }
  if (const int* count = ItemAt(fragments, difficultyIndex)) {
    // The halving is integer division, so a count of 5 becomes 2 for a special faction.
    rewards.push_back(
        RewardData::Fragments({.faction = faction, .isElite = true}, IsSpecialFaction(faction) ? *count / 2 : *count));
  }
  return rewards;
}

}  // namespace qm
