/*
 * Loads the three bounty tables and answers lookups and random draws on them. `Load` has to run
 * before anything else, and the order it gives the levels is relied on when a board level is
 * derived from experience and when the highest level is needed.
 */
#include "data/bounty/StaticBountyData.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr std::string_view PATH_RARITY_DATA = "Scriptable Objects/Bounties/Rarities.json";
constexpr std::string_view PATH_LEVEL_DATA = "Scriptable Objects/Bounties/Levels.json";
constexpr std::string_view PATH_REWARD_DATA = "Scriptable Objects/Bounties/Rewards.json";

}  // namespace

Rarity BountyRarityData::GetConvertedRarity() const {
  // Indexed by the number of the bounty rarity, so the order must follow that enum. The hero scale
  // is mapped by name because its numbers need not match.
  constexpr Rarity kHeroRarities[] = {Rarity::Common,    Rarity::Rare,     Rarity::Elite,
                                      Rarity::Legendary, Rarity::Mythical, Rarity::Ascended_1};
  return IsDefined(type) ? kHeroRarities[ToInt(type)] : Rarity::Common;
}

const RarityData* BountyRarityData::GetConvertedRarityData() const {
  return StaticTable<StaticUnitData>().GetRarityData(GetConvertedRarity());
}

std::vector<FactionType> BountyRarityData::GetRandomRequiredFactions() const {
  constexpr FactionType kCandidates[] = {FactionType::Human, FactionType::Nature, FactionType::Beast};
  // Each slot is drawn independently, so a faction may repeat. A count of 0 gives an empty list.
  std::vector<FactionType> factions;
  while (Count(factions) < requireHeroMatchFaction) factions.push_back(Random::Pick(kCandidates));
  return factions;
}

// Walks the running sum of the rates until it reaches the draw. With rates 0.5, 0.3 and 0.1, a
// draw of 0.6 passes 0.5 and stops at 0.8, giving `Rare`, while 0.95 passes them all and ends as
// `Common`.
BountyRarity BountyLevelData::GetRandomRarity() const {
  const float draw = Random::Value();
  float sum = 0;
  for (int index = 0; index < Count(rateQuestByRarity); ++index) {
    // Without this, a draw of exactly 0 would pick a leading rarity whose rate is 0.
    if (rateQuestByRarity[index] <= 0) continue;
    sum += rateQuestByRarity[index];
    if (draw <= sum) return static_cast<BountyRarity>(index);
  }
  return BountyRarity::Common;
}

void StaticBountyData::Load() {
  LoadTable(PATH_RARITY_DATA, rarities);
  LoadTable(PATH_LEVEL_DATA, levels);
  LoadTable(PATH_REWARD_DATA, rewards);
  SortBy(rarities, &BountyRarityData::type);
  // `GetExpOfLevel` takes the last entry as the highest level, and the board level search needs
  // ascending order too.
  SortBy(levels, &BountyLevelData::level);
}

const BountyRarityData* StaticBountyData::GetRarityData(BountyRarity type) const {
  return FindBy(rarities, &BountyRarityData::type, type);
}

const BountyLevelData* StaticBountyData::GetLevelData(int level) const {
  return FindBy(levels, &BountyLevelData::level, level);
}

const BountyRewardData* StaticBountyData::GetRewardData(ItemType type) const {
  return FindBy(rewards, &BountyRewardData::itemType, type);
}

int StaticBountyData::GetExpOfLevel(int level) const {
  const BountyLevelData* data = GetLevelData(level);
  // The fallback needs at least one level in the table.
  return data ? data->exp : levels.back().exp;
}

ItemType StaticBountyData::GetRandomRewardType() const { return Random::Pick(rewards).itemType; }

REGISTER_TABLE(StaticBountyData)

}  // namespace qm
