/*
 * Prices summons, rolls heroes by rate and hands them to the player. The steps are separate calls:
 * pay, roll, count, grant. The rolls read the tenfold counters in the hero save as they stand at
 * that moment, so counting before or after a roll decides which guarantee it meets. Only the grant
 * step puts heroes into the player's possession.
 */
#include "data/shop/SummonUtils.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/time/TimeManager.h"

namespace qm {

namespace SummonUtils {
namespace {

constexpr int kBeginnerTenfolds = 6;
constexpr float kBeginnerRateElite = 0.00461f;
constexpr FactionType kCommonFactions[] = {FactionType::Human, FactionType::Nature, FactionType::Beast};
constexpr FactionType kSpecialFactions[] = {FactionType::Dark, FactionType::Light};

struct Rates {
  float elite;
  float rare;
};

/// Without a banner faction, each hero's is drawn.
std::vector<RewardData> Roll(int times, Rates rates, std::optional<FactionType> bannerFaction = {}) {
  std::vector<RewardData> heroes;
  for (int round = 0; round < times; ++round) {
    const auto [tier, rarity] = GetGrade(Random::Value(), rates.elite, rates.rare);
    // Only the SSR tier asks for all factions, so lower tiers get Human, Nature or Beast unless a
    // banner fixes the faction.
    const FactionType faction = bannerFaction ? *bannerFaction : GetSummonFaction(tier == Tier::SSR);
    const HeroID id = StaticTable<StaticUnitData>().heroes.GetRandomHeroID(tier, faction);
    // A pool without a matching hero gives None; the round is then lost and not drawn again.
    if (id != HeroID::None) heroes.push_back(RewardData::Hero(id, rarity));
  }
  return heroes;
}

bool Pay(const RewardData& price, std::string_view source) {
  // Checks before consuming, so a failed payment takes nothing. Holding exactly the price is
  // enough.
  if (ItemUtils::GetQuantityHave(price.type) < price.quantity) return false;
  ItemUtils::Consume(price.type, price.quantity, source);
  return true;
}

auto FindRarity(std::vector<RewardData>& heroes, Rarity rarity) {
  // Reads the hero of each entry, so it fits only a fresh roll and not a list to which GrantHeroes
  // has added items.
  return std::ranges::find(heroes, rarity, [](const RewardData& reward) { return reward.hero->rarity; });
}

/// The Elite takes the place of a Rare, so a roll of Commons alone stays as it is.
void GuaranteeElite(std::vector<RewardData>& heroes, FactionType faction) {
  if (const auto rare = FindRarity(heroes, Rarity::Rare); rare != heroes.end()) {
    *rare = RewardData::Hero(StaticTable<StaticUnitData>().heroes.GetRandomHeroID(Tier::SSR, faction), Rarity::Elite);
  }
  // Mixes the list even when there was no Rare to replace.
  Random::Shuffle(heroes);
}

}  // namespace

RewardData GetRegularSummonPrice(int times) {
  // With 9 scrolls a tenfold summon is priced at 2700 gems, and the 9 scrolls stay untouched.
  if (ItemUtils::GetQuantityHave(ItemType::SCROLL_SUMMON_NORMAL) >= times)
    return {ItemType::SCROLL_SUMMON_NORMAL, times};
  return {ItemType::GEMS, times >= kTenfold ? COST_GEM_SUMMON_REGULAR_X10 : COST_GEM_SUMMON_REGULAR_X1};
}

RewardData GetFactionSummonPrice(int times) { return {ItemType::SCROLL_SUMMON_FACTION, times}; }

std::pair<Tier, Rarity> GetGrade(float draw, float rateElite, float rateRare) {
  if (draw <= rateElite) return {Tier::SSR, Rarity::Elite};
  // The rates are stacked into bands. With 0.0461 and 0.437 the Rare band ends at 0.4831, so 0.03
  // is Elite, 0.3 Rare and 0.5 Common.
  if (draw <= rateElite + rateRare) return {Tier::SR, Rarity::Rare};
  return {Tier::R, Rarity::Common};
}

std::vector<RewardData> GetRegularSummonRewards(int times) {
  // Counter values 0 to 5 get the lower rate; the seventh tenfold, at 6, gets the full one.
  // Smaller summons are not affected. As the Rare rate stays the same, both bands move down: a
  // draw of 0.03 becomes Rare instead of Elite, and 0.46 becomes Common instead of Rare.
  const bool isBeginner = times >= kTenfold && SavePart<UserHeroData>().summonNormalX10 < kBeginnerTenfolds;
  const float rateElite = isBeginner ? kBeginnerRateElite : REGULAR_SUMMON_RATE_ELITE;
  DebugCustom::Log("[SummonRegular] RateElite={0:p3}", rateElite);
  return Roll(times, {rateElite, REGULAR_SUMMON_RATE_RARE});
}

std::vector<RewardData> GetAdSummonRewards(int times) {
  return Roll(times, {ADS_SUMMON_RATE_ELITE, ADS_SUMMON_RATE_RARE});
}

std::vector<RewardData> GetFactionSummonRewards(FactionType faction, int times) {
  return Roll(times, {REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE}, faction);
}

std::vector<RewardData> SummonNormal(int times) {
  const UserHeroData& roster = SavePart<UserHeroData>();
  std::vector<RewardData> heroes = GetRegularSummonRewards(times);
  // The counter is due at 2, 6, 10 and so on, and also at any value while isSummonedX10 is false.
  // A lucky roll that already holds an Elite is left alone.
  const bool isDue = !roster.isSummonedX10 || roster.summonNormalX10 % SUMMON_X10_GUARANTEE_ELITE == 2;
  if (times >= kTenfold && isDue && FindRarity(heroes, Rarity::Elite) == heroes.end()) {
    DebugCustom::Log("[SummonNormal] Guarantee Elite");
    GuaranteeElite(heroes, FactionType::None);
  }
  return heroes;
}

std::vector<RewardData> SummonFaction(FactionType faction, int times) {
  std::vector<RewardData> heroes = GetFactionSummonRewards(faction, times);
  // Due at counter values 3, 7, 11 and so on. The banner's faction is passed on, so the added
  // Elite is drawn for that banner too.
  if (times >= kTenfold && SavePart<UserHeroData>().summonFactionX10 % SUMMON_X10_GUARANTEE_ELITE == 3) {
    DebugCustom::Log("[SummonFaction] Guarantee Elite");
    GuaranteeElite(heroes, faction);
  }
  return heroes;
}

bool PayNormalSummon(int times) { return Pay(GetRegularSummonPrice(times), "summon_normal"); }

bool PayFactionSummon(int times) { return Pay(GetFactionSummonPrice(times), "summon_faction"); }

void CountSummons(int times, SummonType type) {
  SavePart<UserHeroData>().AccumulateSummon(times, type);
  // Posted after the counters have moved, so listeners see the new totals. The quest for summoning
  // heroes adds the number sent here.
  PostEvent(EventID::SummonDone, times);
}

// Under automatic retirement, heroes of tier R are taken out and paid for in tokens and dust. The
// returned list has already been received here and serves as information only; granting it again
// would pay twice. It is empty when nobody was dismissed.
std::vector<RewardData> GrantHeroes(std::vector<RewardData> heroes) {
  UserHeroData& roster = SavePart<UserHeroData>();
  const auto isDismissed = [&](const RewardData& reward) {
    return roster.isAutoRetire && TierOf(reward.hero->id) == Tier::R;
  };
  std::vector<RewardData> refund;
  if (const int dismissed = static_cast<int>(std::erase_if(heroes, isDismissed)); dismissed > 0) {
    refund = {{ItemType::TOKEN_HERO, dismissed * StaticValue::RETIRE_COMMON_HERO_TOKEN},
              {ItemType::DUST, dismissed * StaticValue::RETIRE_COMMON_HERO_DUST}};
    // Joins the refund to the remaining heroes, so that one call below receives both.
    heroes.insert(heroes.end(), refund.begin(), refund.end());
    // Dismissed heroes are no longer in the received list, so they are booked here as both
    // acquired and retired.
    roster.AccumulateAcquiredHeroes(dismissed);
    roster.AccumulateRetireHeroes(dismissed);
  }
  ItemUtils::Receive(heroes, false, false, "auto_retire_rewards");
  return refund;
}

FactionType GetSummonFaction(bool isAllFactions) {
  // Without isAllFactions the special pair is ruled out; with it, one chance in five leads to Dark
  // or Light.
  const bool isSpecial = isAllFactions && Random::Chance(SUMMON_RATE_FACTION_SPECIAL);
  return isSpecial ? Random::Pick(kSpecialFactions) : Random::Pick(kCommonFactions);
}

FactionType GetTodayFaction() {
  const int days = (TimeManager::GetTimeNow() - StaticValue::defaultDate).Days();
  // A clock before the start date would give a negative remainder and so an invalid index, hence
  // the floor of 0. Day 7 gives 7 % 3 = 1, which is Nature.
  return kCommonFactions[std::max(days, 0) % Count(kCommonFactions)];
}

RewardData GetAccumulationReward() {
  // Whole hundreds count: 250 summons earn 2 shares, and the other 50 stay out of the sum. Nothing
  // is deducted here, so asking repeatedly gives the same answer.
  const int earned = SavePart<UserHeroData>().summonAccumulation / SUMMON_ACCUMULATE_GUARANTEE;
  const ItemData* stone = StaticTable<StaticItemData>().GetData(ItemType::HERO_SOULSTONE_ELITE);
  // Widened before multiplying, so a large product does not overflow an int.
  return {stone->type, std::int64_t{earned} * stone->useConsume};
}

}  // namespace SummonUtils

}  // namespace qm
