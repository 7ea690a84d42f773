/*
 * Works out what a raid battle pays and how strong its enemies are at a chosen difficulty. Account
 * experience comes from the current campaign stage, and the main reward from tables indexed by
 * difficulty. The gold, hero experience and gems raids pass their currency to shared base class
 * helpers. The gear raid instead draws gears by rarity and derives its materials from their summed
 * upgrade value.
 */
#include "data/challenges/raids/RaidModeData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/gears/StaticGearData.h"
#include "data/items/ItemData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(ModeGoldData)
REGISTER(ModeHeroExpData)
REGISTER(ModeGemsData)
REGISTER(ModeGearData)

std::string RaidModeData::GetModeName() const { return Localize(modeName); }

int RaidModeData::GetExpAccountReward() const {
  constexpr float kHours = 1.3333334f;
  const auto* stage = StaticTable<StaticCampaignData>().GetStageData(CampaignUtils::GetCurrentStageId());
  // A stage giving 10 per minute pays 10 * 1.3333334 * 60, rounded to 800. Without stage data the
  // reward is 0, but its entry still appears in the reward lists.
  return stage ? RoundToInt(static_cast<float>(stage->expAccountPerMinute) * kHours * 60) : 0;
}

int RaidModeData::GetRewardValue(int difficultyIndex) const {
  return HasIndex(rewardValues, difficultyIndex) ? rewardValues[difficultyIndex] : 0;
}

int RaidModeData::GetEnemyLevel(int difficultyIndex) const {
  const auto& difficulties = GameConfig::Instance().challengeDifficulties;
  // Matches the entry's own `index` field, not its position in the list. The fallback below reads
  // the last entry, so the configuration must hold at least one difficulty.
  const auto* difficulty = FindBy(difficulties, &ChallengeDifficultyData::index, difficultyIndex);
  return (difficulty ? *difficulty : difficulties.back()).enemyLevel;
}

std::vector<RewardData> RaidModeData::PreviewOf(ItemType currency, int difficultyIndex) const {
  // An empty table previews nothing at all, not even the account experience, while a win would
  // still list the experience and a currency amount of 0.
  if (rewardValues.empty()) return {};
  return {{ItemType::EXP_ACCOUNT, GetExpAccountReward()}, {currency, NearestEntry(rewardValues, difficultyIndex)}};
}

std::vector<RewardData> RaidModeData::WinRewardsOf(ItemType currency, std::int64_t quantity) const {
  return {{ItemType::EXP_ACCOUNT, GetExpAccountReward()}, {currency, quantity}};
}

std::vector<RewardData> ModeGoldData::GetWinRewards(int difficultyIndex) const {
  return WinRewardsOf(ItemType::GOLD, GetRewardValue(difficultyIndex));
}

std::vector<RewardData> ModeHeroExpData::GetWinRewards(int difficultyIndex) const {
  return WinRewardsOf(ItemType::EXP_HERO, GetRewardValue(difficultyIndex));
}

std::vector<RewardData> ModeGemsData::GetWinRewards(int difficultyIndex) const {
  return WinRewardsOf(ItemType::GEMS, GetRewardValue(difficultyIndex));
}

int ModeGemsData::GetEnemyDamage(int difficultyIndex) const {
  if (HasIndex(enemyDamage, difficultyIndex)) return enemyDamage[difficultyIndex];
  // A negative index also ends up here and takes the last entry, not the first. An empty list
  // gives 0.
  return enemyDamage.empty() ? 0 : enemyDamage.back();
}

std::vector<RewardData> ModeGoldData::GetDisplayRewards(int difficultyIndex) const {
  return PreviewOf(ItemType::GOLD, difficultyIndex);
}

std::vector<RewardData> ModeHeroExpData::GetDisplayRewards(int difficultyIndex) const {
  return PreviewOf(ItemType::EXP_HERO, difficultyIndex);
}

std::vector<RewardData> ModeGemsData::GetDisplayRewards(int difficultyIndex) const {
  return PreviewOf(ItemType::GEMS, difficultyIndex);
}

Rarity RaidGearDropData::RarityAt(int index) {
  // The order gives `rateByRarity` its meaning and must rise from common to rarest, because
  // `DrawRarity` walks it backwards. Moving an entry would hand its configured rate to another
  // rarity.
  constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical};
  return HasIndex(kRarities, index) ? kRarities[index] : Rarity::Common;
}

std::vector<RewardData> ModeGearData::GetDisplayRewards(int difficultyIndex) const {
  std::vector<RewardData> preview{RewardData(ItemType::EXP_ACCOUNT, GetExpAccountReward())};
  const RaidGearDropData* drops = ItemAt(gearDropData, difficultyIndex);
  if (!drops) return preview;
  for (int index = 0; index < Count(drops->rateByRarity); ++index) {
    // Rarities that cannot drop are left out: rates of 0, 0.5 and 0.5 preview one Rare and one
    // Elite gear.
    if (drops->rateByRarity[index] <= 0) continue;
    preview.push_back(RewardData::RandomGear(GearSlotType::Body, RaidGearDropData::RarityAt(index)));
  }
  return preview;
}

std::optional<Rarity> RaidGearDropData::DrawRarity() const {
  float sum = 0;
  // The rates are not the final odds, because each step draws anew. With rates 0.5, 0.3 and 0.2,
  // Elite is taken 20% of the time, Rare in half of the remaining 80%, so 40%, and Common in the
  // last 40%, where the sum reaches about 1.
  for (int index = Count(rateByRarity) - 1; index >= 0; --index) {
    sum += rateByRarity[index];
    // Without `sum > 0`, a draw of exactly 0 could pick a rarity whose own rate is 0.
    if (sum > 0 && Random::Value() <= sum) return RarityAt(index);
  }
  return std::nullopt;
}

std::vector<RewardData> ModeGearData::GetWinRewards(int difficultyIndex) const {
  const int index = std::clamp(difficultyIndex, 0, Count(gearDropData) - 1);
  DebugCustom::Log("[GearRewards] Difficulty={0}", index);
  std::vector<RewardData> gears;
  int upgradeTotal = 0;
  if (const RaidGearDropData* drops = ItemAt(gearDropData, index)) {
    const StaticGearData& inventory = StaticTable<StaticGearData>();
    for (int draw = 0; draw < drops->totalGears; ++draw) {
      const std::optional<Rarity> rarity = drops->DrawRarity();
      // A draw without a result is not repeated, so fewer than `totalGears` gears may drop.
      if (!rarity) continue;
      gears.push_back(RewardData::Gear(inventory.GetRandomGear(*rarity)));
      upgradeTotal += inventory.GetRarityData(*rarity)->upgradeValue;
    }
  }
  // The gears are listed last but must be drawn first, since the materials are sized by their
  // total upgrade value.
  std::vector<RewardData> rewards{{ItemType::EXP_ACCOUNT, GetExpAccountReward()}};
  Append(rewards, MaterialsFor(upgradeTotal));
  Append(rewards, gears);
  return rewards;
}

// Suppose a rare material is worth 10, an elite one 100, and the gears 2000. The budget is 1200,
// and the elites are drawn between 5 and 10. A draw of 7 leaves 500 of the budget, which becomes
// 50 rares.
std::vector<RewardData> ModeGearData::MaterialsFor(int upgradeTotal) {
  const StaticItemData& items = StaticTable<StaticItemData>();
  const int rareValue = items.GetData(ItemType::GEAR_MATERIAL_RARE)->value;
  const int eliteValue = items.GetData(ItemType::GEAR_MATERIAL_ELITE)->value;
  const int budget = RoundToInt(static_cast<float>(upgradeTotal) * kMaterialShareOfGears);
  // A budget below one rare material pays nothing: gears worth 10 give a budget of 6, too little
  // for a rare worth 10.
  if (budget < rareValue) return {};

  int elites = 0;
  if (budget >= eliteValue) {
    // Measured by the gears' whole value, not by the budget, so a lucky draw may exceed it.
    const auto most = static_cast<float>(upgradeTotal / eliteValue);
    // When the gears are worth just one elite, the range is 0.25 to 0.5 and can round to 0. The
    // minimum of 1 still grants the elite that the budget covers.
    elites = std::max(1, RoundToInt(Random::Range(most * 0.25f, most * 0.5f)));
  }
  // Division drops any remainder. If the elites already cost more than the budget, the result is
  // zero or negative, and the `rares > 0` test below leaves the entry out.
  const int rares = (budget - elites * eliteValue) / rareValue;
  std::vector<RewardData> materials;
  if (elites > 0) materials.emplace_back(ItemType::GEAR_MATERIAL_ELITE, elites);
  if (rares > 0) materials.emplace_back(ItemType::GEAR_MATERIAL_RARE, rares);
  return materials;
}

}  // namespace qm
