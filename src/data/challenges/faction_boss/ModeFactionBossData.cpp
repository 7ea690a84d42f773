#include "data/challenges/faction_boss/ModeFactionBossData.h"

#include <utility>

#include "engine/core/Lists.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER(ModeFactionBossData)

bool FactionBossData::IsOpenToday() const { return Contains(openDays, ToInt(TimeManager::GetTimeNow().Weekday())); }

std::vector<FactionType> ModeFactionBossData::GetFactionBossToday() const {
  return Mapped(Filtered(dataBosses, &FactionBossData::IsOpenToday), &FactionBossData::faction);
}

std::vector<RewardData> ModeFactionBossData::GetRewards(int difficultyIndex, FactionType faction) const {
  std::vector<RewardData> rewards;
  for (const auto& [type, amounts] :
       {std::pair(ItemType::GOLD, &gold), {ItemType::EXP_HERO, &exp}, {ItemType::DUST, &dust}}) {
    if (!HasIndex(*amounts, difficultyIndex)) return rewards;
    rewards.emplace_back(type, (*amounts)[difficultyIndex]);
  }
  if (const int* count = ItemAt(fragments, difficultyIndex)) {
    rewards.push_back(
        RewardData::Fragments({.faction = faction, .isElite = true}, IsSpecialFaction(faction) ? *count / 2 : *count));
  }
  return rewards;
}

}  // namespace qm
