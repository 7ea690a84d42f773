/*
 * Turns summons into hero rewards. The public summon functions differ in the rates and the faction
 * they hand to Roll(), which for each summon draws a grade, then a faction, then a hero that fits
 * both. The player's counters are read here but not advanced.
 */
#include "shop/summon/SummonUtils.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/StaticValue.h"
#include "foundation/time/TimeManager.h"

namespace qm {

namespace SummonUtils {
namespace {

constexpr int kTenfold = 10;
constexpr int kBeginnerTenfolds = 6;
constexpr float kBeginnerRateElite = 0.00461f;
constexpr FactionType kCommonFactions[] = {FactionType::Human, FactionType::Nature, FactionType::Beast};
constexpr FactionType kSpecialFactions[] = {FactionType::Dark, FactionType::Light};

struct Rates {
  float elite;
  float rare;
};

// One draw is held against cumulative bounds: with rates of 0.1 and 0.2, a draw of 0.25 is above
// 0.1 but within 0.3, so it gives SR.
std::pair<Tier, Rarity> DrawGrade(Rates rates) {
  const float draw = Random::Value();
  if (draw <= rates.elite) return {Tier::SSR, Rarity::Elite};
  if (draw <= rates.elite + rates.rare) return {Tier::SR, Rarity::Rare};
  return {Tier::R, Rarity::Common};
}

/// Without a banner faction, each hero's is drawn.
std::vector<RewardData> Roll(int times, Rates rates, std::optional<FactionType> bannerFaction = {}) {
  std::vector<RewardData> heroes;
  for (int round = 0; round < times; ++round) {
    const auto [tier, rarity] = DrawGrade(rates);
    const FactionType faction = bannerFaction ? *bannerFaction : GetSummonFaction(tier == Tier::SSR);
    const HeroID id = GameData::staticData->units->heroes.GetRandomHeroID(tier, faction);
    // A draw that finds no hero adds nothing, so the result can be shorter than `times`.
    if (id != HeroID::None) heroes.push_back(RewardData::Hero(id, rarity));
  }
  return heroes;
}

}  // namespace

std::vector<RewardData> GetRegularSummonRewards(int times) {
  // Ten at once with a counter of 5 still gets the beginner rate; with 6, or with a single summon,
  // it is the regular one.
  const bool isBeginner = times >= kTenfold && GameData::userData->heroes->summonNormalX10 < kBeginnerTenfolds;
  return Roll(times, {isBeginner ? kBeginnerRateElite : REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE});
}

std::vector<RewardData> GetAdSummonRewards(int times) {
  return Roll(times, {ADS_SUMMON_RATE_ELITE, ADS_SUMMON_RATE_RARE});
}

std::vector<RewardData> GetFactionSummonRewards(FactionType faction, int times) {
  return Roll(times, {REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE}, faction);
}

// Roll() passes true for SSR alone, so without a banner lower tiers never come from Dark or Light.
FactionType GetSummonFaction(bool isAllFactions) {
  const bool isSpecial = isAllFactions && Random::Chance(SUMMON_RATE_FACTION_SPECIAL);
  return isSpecial ? Random::Pick(kSpecialFactions) : Random::Pick(kCommonFactions);
}

FactionType GetTodayFaction() {
  const int days = (TimeManager::GetTimeNow() - StaticValue::defaultDate).Days();
  // Day 0 is Human, 1 Nature, 2 Beast, and day 3 Human again. A clock before the default date
  // counts as day 0, which keeps the index from going negative.
  return kCommonFactions[std::max(days, 0) % Count(kCommonFactions)];
}

RewardData GetAccumulationReward() {
  // Integer division: a part of a guarantee earns nothing yet.
  const int earned = GameData::userData->heroes->summonAccumulation / SUMMON_ACCUMULATE_GUARANTEE;
  const ItemData* stone = GameData::staticData->items->GetData(ItemType::HERO_SOULSTONE_ELITE);
  return {stone->type, std::int64_t{earned} * stone->useConsume};
}

}  // namespace SummonUtils

}  // namespace qm
