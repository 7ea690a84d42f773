#include "data/challenges/raids/RaidModeData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "engine/core/Lists.h"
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
  return stage ? RoundToInt(static_cast<float>(stage->expAccountPerMinute) * kHours * 60) : 0;
}

int RaidModeData::GetRewardValue(int difficultyIndex) const {
  return HasIndex(rewardValues, difficultyIndex) ? rewardValues[difficultyIndex] : 0;
}

int RaidModeData::GetEnemyLevel(int difficultyIndex) const {
  const auto& difficulties = GameConfig::Instance().challengeDifficulties;
  const auto* difficulty = FindBy(difficulties, &ChallengeDifficultyData::index, difficultyIndex);
  return (difficulty ? *difficulty : difficulties.back()).enemyLevel;
}

std::vector<RewardData> RaidModeData::PreviewOf(ItemType currency, int difficultyIndex) const {
  if (rewardValues.empty()) return {};
  return {{ItemType::EXP_ACCOUNT, GetExpAccountReward()}, {currency, NearestEntry(rewardValues, difficultyIndex)}};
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
  constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical};
  return HasIndex(kRarities, index) ? kRarities[index] : Rarity::Common;
}

std::vector<RewardData> ModeGearData::GetDisplayRewards(int difficultyIndex) const {
  std::vector<RewardData> preview{RewardData(ItemType::EXP_ACCOUNT, GetExpAccountReward())};
  const RaidGearDropData* drops = ItemAt(gearDropData, difficultyIndex);
  if (!drops) return preview;
  for (int index = 0; index < Count(drops->rateByRarity); ++index) {
    if (drops->rateByRarity[index] <= 0) continue;
    preview.push_back(RewardData::RandomGear(GearSlotType::Body, RaidGearDropData::RarityAt(index)));
  }
  return preview;
}

}  // namespace qm
