/*
 * Computes what the player earns while away, from the rates of the current campaign stage. The
 * full reward takes minutes, caps them, adds VIP bonuses to some of the income and then rolls
 * gear, whose total value sets the amount of upgrade material added. The single-resource functions
 * take hours instead and apply neither the cap nor the bonuses; gold and hero experience have a
 * minimum there.
 */
#include <algorithm>

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/StaticValue.h"

namespace qm::CampaignUtils {
namespace {

using enum ItemType;
using Rewards = std::vector<RewardData>;

// Stages of the first map yield no gear, and so no material either.
constexpr int kFirstGearDropStage = 201;
// Material is budgeted at 30% of the upgrade value of the gear that dropped.
constexpr float kMaterialShareOfGear = 0.3f;
constexpr float kEliteMaterialChance = 0.5f;
constexpr float kLeastGoldPerHour = 8000;
constexpr float kLeastExpHeroPerHour = 1000;

const CampaignStageData* CurrentStage() {
  return StaticTable<StaticCampaignData>().GetStageData(CampaignUtils::GetCurrentStageId());
}

void AddIfAny(Rewards& rewards, ItemType type, int quantity) {
  if (quantity > 0) rewards.emplace_back(type, quantity);
}

Rewards Income(const CampaignStageData& stage, int minutes) {
  const auto perMinute = [&](int rate, float bonus) {
    return RoundToInt((1 + bonus) * static_cast<float>(rate * minutes));
  };
  // Works on fractions of an hour: 90 minutes at 4 per hour with a bonus of 0.5 give 1.5 * (1.5 *
  // 4) = 9.
  const auto perHour = [&](int rate, float bonus) {
    return RoundToInt((1 + bonus) * (static_cast<float>(minutes) / 60 * static_cast<float>(rate)));
  };
  // These three are listed even when they come to 0, whereas dust and shards appear only with a
  // positive amount.
  Rewards rewards{{EXP_ACCOUNT, perMinute(stage.expAccountPerMinute, 0)},
                  {EXP_HERO, perMinute(stage.expHeroPerMinute, VipUtils::GetAfkExpHeroBonus())},
                  {GOLD, perMinute(stage.goldPerMinute, VipUtils::GetAfkGoldBonus())}};
  AddIfAny(rewards, DUST, perHour(stage.dustPerHour, VipUtils::GetAfkDustBonus()));
  AddIfAny(rewards, TOKEN_MANA_SHARD, perHour(stage.manaShardPerHour, 0));
  return rewards;
}

Rewards DropGears(const CampaignMapData& map, int minutes) {
  Rewards gears;
  for (const GearDropData& drop : map.gearDropData) {
    const std::vector<GearID> pool = StaticTable<StaticGearData>().GetPoolGears(drop.rarity);
    // Every drop row gets its own roll for each minute, so 600 minutes at a chance of 0.01 average
    // 6 pieces. A rarity with an empty pool is passed over, as there is nothing to pick from.
    for (int minute = 0; minute < minutes && !pool.empty(); ++minute) {
      if (Random::Chance(drop.rateDropPerMinute)) gears.push_back(RewardData::Gear(Random::Pick(pool)));
    }
  }
  return gears;
}

Rewards MaterialsFor(const Rewards& gears) {
  // Expects gear rewards only, because each entry's `gear` is dereferenced.
  const int gearExp =
      SumOf(gears, [](const RewardData& drop) { return drop.gear->data.gearData()->rarityData()->upgradeValue; });
  const int rareExp = StaticTable<StaticItemData>().GetData(GEAR_MATERIAL_RARE)->value;
  const int eliteExp = StaticTable<StaticItemData>().GetData(GEAR_MATERIAL_ELITE)->value;
  DebugCustom::Log("TotalExpGears={0}", gearExp);
  const int budget = RoundToInt(static_cast<float>(gearExp) * kMaterialShareOfGear);
  // Too little for even one rare piece; this is also the way out when no gear dropped.
  if (budget < rareExp) return {};

  int elites = 0;
  if (budget >= eliteExp && Random::Chance(kEliteMaterialChance)) {
    // A lucky draw is measured by all the gear, so it may exceed the budget.
    const auto most = static_cast<float>(gearExp / eliteExp);
    // With a gear value of 1000 and elites worth 100, the budget is 300 but `most` is 10, so the
    // draw lies between 2.5 and 5. Small totals still give one elite.
    elites = std::max(1, RoundToInt(Random::Range(most * 0.25f, most * 0.5f)));
  }
  Rewards materials;
  // Rare pieces use what the elites left of the budget. Five elites from the example above make
  // this negative, and `AddIfAny` then adds none.
  AddIfAny(materials, GEAR_MATERIAL_RARE, (budget - eliteExp * elites) / rareExp);
  AddIfAny(materials, GEAR_MATERIAL_ELITE, elites);
  return materials;
}

int IncomeOfHours(float hours, int CampaignStageData::* perMinute, float leastPerHour) {
  const CampaignStageData* stage = CurrentStage();
  // Only whole minutes count: 0.99 hours are 59.4 minutes and earn 59. The product is taken in
  // `double` so that long spans do not overflow `int`.
  const double earned = stage ? static_cast<double>(TruncateToInt(hours * 60)) * (stage->*perMinute) : 0;
  // At 100 gold per minute, 2 hours earn 12000, below the minimum of 16000, which is returned
  // instead. Without stage data the minimum alone applies.
  return RoundToInt(std::max<double>(earned, hours * leastPerHour));
}

}  // namespace

Rewards GetIdleRewards(int minutes) {
  const CampaignStageData* stage = CurrentStage();
  if (!stage) return {};
  DebugCustom::Log("[GetIdleRewards] mins={0}", minutes);
  if (minutes <= 0) return {};
  // Capping before any calculation limits the income and the number of gear rolls alike.
  minutes = std::min(minutes, SavePart<UserCampaignData>().GetMaxMinuteAfk());

  Rewards rewards = Income(*stage, minutes);
  // Tested once before the rolls; it decides whether gear drops at all, not how many pieces.
  const bool hasRoomForGear = Count(SavePart<UserGearData>().acquiredGears) < StaticValue::MAX_CAPACITY_GEARS_BAG;
  if (stage->id >= kFirstGearDropStage && hasRoomForGear) {
    // The gear is kept in a list of its own, because `MaterialsFor` must not see the other
    // rewards.
    const Rewards gears = DropGears(*StaticTable<StaticCampaignData>().GetMapDataByStageId(stage->id), minutes);
    Append(rewards, gears);
    Append(rewards, MaterialsFor(gears));
  }
  return rewards;
}

int GetIdleGold(float hours) { return IncomeOfHours(hours, &CampaignStageData::goldPerMinute, kLeastGoldPerHour); }

int GetIdleExpHero(float hours) {
  return IncomeOfHours(hours, &CampaignStageData::expHeroPerMinute, kLeastExpHeroPerHour);
}

int GetIdleDust(float hours) {
  const CampaignStageData* stage = CurrentStage();
  // Dust has no minimum here, so without stage data the result is 0.
  return stage ? RoundToInt(static_cast<float>(stage->dustPerHour) * hours) : 0;
}

}  // namespace qm::CampaignUtils
