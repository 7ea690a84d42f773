/*
 * Checks the odds, prices and guarantees of summoning heroes. Random results are judged over many
 * draws by ExpectShare, while thresholds and guarantees are checked exactly, with fixed draws or
 * repeated seeds. The Get...Rewards functions only roll, SummonNormal and SummonFaction add the
 * tenfold guarantee, and AccumulateSummon does the counting. Tests therefore set the counters in
 * UserHeroData by hand to reach a given tenfold.
 */
#include "data/heroes/UserHeroData.h"
#include "data/shop/SummonUtils.h"
#include "data/units/HeroData.h"
#include "engine/core/Random.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using namespace SummonUtils;
using SummonTest = FeatureTest;

// Large enough to tell neighbouring rates apart. At a share of 0.0461 about 922 hits are expected,
// and four deviations allow some 119 either way.
constexpr int kDraws = 20'000;

/// Passes within four standard deviations.
void ExpectShare(int hits, int total, double share) {
  // The spread of a count of independent hits is the root of total * share * (1 - share).
  EXPECT_NEAR(hits, total * share, 4 * std::sqrt(total * share * (1 - share)));
}

// Reads the hero of every reward, so the list may hold hero rewards only.
std::vector<RewardData> OfRarity(const std::vector<RewardData>& heroes, Rarity rarity) {
  return Filtered(heroes, [&](const RewardData& reward) { return reward.hero->rarity == rarity; });
}

bool IsSpecial(const RewardData& reward) { return IsSpecialFaction(FactionOf(reward.hero->id)); }

TEST_F(SummonTest, RatesAgreeWithTheConstants) {
  const struct {
    const char* name;
    // Counts the tenfolds already done, so 5 makes the next one the sixth. Up to the sixth the
    // elite rate is a tenth of the usual one, and from the seventh it is full.
    int earlierTenfolds;
    std::vector<RewardData> (*roll)();
    double elite;
    double rare;
  } kCases[] = {{"single", 0, [] { return GetRegularSummonRewards(1); }, 0.0461, 0.437},
                {"sixth tenfold", 5, [] { return GetRegularSummonRewards(10); }, 0.00461, 0.437},
                {"seventh tenfold", 6, [] { return GetRegularSummonRewards(10); }, 0.0461, 0.437},
                {"ad", 0, [] { return GetAdSummonRewards(1); }, 0.0241, 0.4469},
                {"faction", 0, [] { return GetFactionSummonRewards(FactionType::Beast, 10); }, 0.0461, 0.437}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    // Set once per row, because rolling does not advance the counter and all the draws of a row
    // keep the same rate.
    SavePart<UserHeroData>().summonNormalX10 = row.earlierTenfolds;
    // Rolls bring 1 or 10 heroes and kDraws is a multiple of both, so the list ends at exactly
    // kDraws, the total used below.
    std::vector<RewardData> heroes;
    while (Count(heroes) < kDraws) Append(heroes, row.roll());
    ExpectShare(Count(OfRarity(heroes, Rarity::Elite)), kDraws, row.elite);
    ExpectShare(Count(OfRarity(heroes, Rarity::Rare)), kDraws, row.rare);
  }
}

TEST_F(SummonTest, EveryPoolHasHeroesAndOnlyElitesAreDarkOrLight) {
  // Past the sixth tenfold the full elite rate applies, which gives around 922 elites to judge the
  // share by instead of about 92.
  SavePart<UserHeroData>().summonNormalX10 = 6;
  const auto heroes = GetRegularSummonRewards(kDraws);
  const auto elites = OfRarity(heroes, Rarity::Elite);
  EXPECT_EQ(Count(heroes), kDraws);
  // Elites are part of all heroes, so equal counts mean that no lesser hero is of a special
  // faction.
  EXPECT_EQ(CountIf(heroes, IsSpecial), CountIf(elites, IsSpecial));
  ExpectShare(CountIf(elites, IsSpecial), Count(elites), 0.2);
}

int CountRarity(const std::vector<RewardData>& heroes, Rarity rarity) { return Count(OfRarity(heroes, rarity)); }

TEST_F(SummonTest, ADrawOnAThresholdGivesTheBetterGrade) {
  const struct {
    const char* name;
    // Thresholds belong to the better grade. The rare one is the sum of both rates: 0.0461 + 0.437
    // = 0.4831, and for ads 0.0241 + 0.4469 = 0.471.
    float draw;
    float rateElite;
    float rateRare;
    Rarity rarity;
  } kCases[] = {
      {"zero", 0, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Elite},
      {"on the elite rate", 0.0461f, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Elite},
      {"above the elite rate", 0.0462f, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Rare},
      {"on the rare threshold", 0.4831f, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Rare},
      {"above the rare threshold", 0.4832f, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Common},
      {"one", 1, REGULAR_SUMMON_RATE_ELITE, REGULAR_SUMMON_RATE_RARE, Rarity::Common},
      {"ad, on its rare threshold", 0.471f, ADS_SUMMON_RATE_ELITE, ADS_SUMMON_RATE_RARE, Rarity::Rare},
      {"ad, above its elite rate", 0.0242f, ADS_SUMMON_RATE_ELITE, ADS_SUMMON_RATE_RARE, Rarity::Rare}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    const auto [tier, rarity] = GetGrade(row.draw, row.rateElite, row.rateRare);
    EXPECT_EQ(rarity, row.rarity);
    // The tier has to agree with the rarity: SSR for Elite, SR for Rare and R for the rest.
    EXPECT_EQ(tier, row.rarity == Rarity::Elite ? Tier::SSR : row.rarity == Rarity::Rare ? Tier::SR : Tier::R);
  }
}

TEST_F(SummonTest, OnlyTheEliteSoulstoneCanGiveDarkOrLight) {
  int special = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    // The argument says whether the soulstone is elite; the plain one must not give a special
    // faction even once.
    EXPECT_FALSE(IsSpecialFaction(GetSummonFaction(false)));
    special += IsSpecialFaction(GetSummonFaction(true));
  }
  ExpectShare(special, kDraws, SUMMON_RATE_FACTION_SPECIAL);
}

TEST_F(SummonTest, ScrollsPayWhenThereAreEnoughForAllElseGems) {
  const struct {
    const char* name;
    int scrolls;
    int times;
    // Scrolls and gems are not mixed: nine scrolls for ten summons leave the whole price in gems.
    // Ten cost 2700, which is 300 less than ten single ones.
    RewardData price;
  } kCases[] = {{"one scroll for one", 1, 1, {ItemType::SCROLL_SUMMON_NORMAL, 1}},
                {"no scroll for one", 0, 1, {ItemType::GEMS, 300}},
                {"ten scrolls for ten", 10, 10, {ItemType::SCROLL_SUMMON_NORMAL, 10}},
                {"nine scrolls for ten", 9, 10, {ItemType::GEMS, 2700}}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    // Uses up whatever the fixture or the previous row left, so that the row's own number is
    // exact.
    ItemUtils::Consume(ItemType::SCROLL_SUMMON_NORMAL, Have(ItemType::SCROLL_SUMMON_NORMAL), "");
    Give(ItemType::SCROLL_SUMMON_NORMAL, row.scrolls);
    const RewardData price = GetRegularSummonPrice(row.times);
    EXPECT_EQ(price.type, row.price.type);
    EXPECT_EQ(price.quantity, row.price.quantity);
  }
  // Faction summons ask for their own scrolls and do not fall back to gems, though none are given
  // here.
  const RewardData faction = GetFactionSummonPrice(10);
  EXPECT_EQ(faction.type, ItemType::SCROLL_SUMMON_FACTION);
  EXPECT_EQ(faction.quantity, 10);
}

/// The same draws with and without the guarantee tell whether it turned a Rare into an Elite.
TEST_F(SummonTest, TheTenfoldGuaranteeFallsOnItsOwnSummons) {
  const struct {
    const char* name;
    bool isFaction;
    int times;
    bool isSummonedX10;
    int earlierTenfolds;
    // Written out by hand and not computed, so the table itself states the rule. The normal and
    // faction guarantees fall on different tenfolds, and the very first tenfold has one of its
    // own.
    bool isDue;
  } kCases[] = {{"the very first tenfold", false, 10, false, 0, true},
                {"the first normal one after a faction tenfold", false, 10, true, 0, false},
                {"the second normal tenfold", false, 10, true, 1, false},
                {"the third normal tenfold", false, 10, true, 2, true},
                {"the seventh normal tenfold", false, 10, true, 6, true},
                {"the eighth normal tenfold", false, 10, true, 7, false},
                {"a single normal summon", false, 1, false, 0, false},
                {"the third faction tenfold", true, 10, true, 2, false},
                {"the fourth faction tenfold", true, 10, true, 3, true},
                {"the eighth faction tenfold", true, 10, true, 7, true},
                {"a single faction summon", true, 1, true, 3, false}};
  constexpr FactionType kFaction = FactionType::Nature;
  UserHeroData& roster = SavePart<UserHeroData>();
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    // The row's state holds for all sixty seeds, since summoning here does not advance the
    // counters.
    roster.isSummonedX10 = row.isSummonedX10;
    (row.isFaction ? roster.summonFactionX10 : roster.summonNormalX10) = row.earlierTenfolds;
    int upgrades = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      Random::Seed(seed);
      const auto rolled =
          row.isFaction ? GetFactionSummonRewards(kFaction, row.times) : GetRegularSummonRewards(row.times);
      // Seeding again replays the same draws, so any difference between the two lists comes from
      // the guarantee.
      Random::Seed(seed);
      const auto summoned = row.isFaction ? SummonFaction(kFaction, row.times) : SummonNormal(row.times);
      const int elites = CountRarity(rolled, Rarity::Elite);
      // An upgrade needs a Rare to turn. A normal guarantee also lapses when an Elite was rolled
      // anyway, while a faction one adds an Elite even then.
      const bool isUpgraded = row.isDue && CountRarity(rolled, Rarity::Rare) > 0 && (row.isFaction || elites == 0);
      EXPECT_EQ(CountRarity(summoned, Rarity::Elite), elites + isUpgraded);
      EXPECT_EQ(Count(summoned), Count(rolled));
      upgrades += isUpgraded;
    }
    // Makes sure the guarantee really acted for some seed; otherwise a due row could pass without
    // testing it.
    if (row.isDue) EXPECT_GT(upgrades, 0);
    // A row sets only one of the two counters, so both are cleared for the next one.
    roster.summonNormalX10 = roster.summonFactionX10 = 0;
  }
}

TEST_F(SummonTest, OnlyPaidSummonsCount) {
  UserHeroData& roster = SavePart<UserHeroData>();
  // A summon paid with an ad leaves the total untouched.
  roster.AccumulateSummon(1, SummonType::WatchAds);
  EXPECT_EQ(roster.summonTotal, 0);
  roster.AccumulateSummon(10, SummonType::Faction);
  EXPECT_TRUE(roster.isSummonedX10);
  // Counts tenfolds and not heroes, so ten summons add 1, and only to the counter of their own
  // kind.
  EXPECT_EQ(roster.summonFactionX10, 1);
  EXPECT_EQ(roster.summonNormalX10, 0);
  roster.AccumulateSummon(1, SummonType::Normal);
  // Both paid kinds feed the same accumulation: 10 + 1 = 11.
  EXPECT_EQ(roster.summonAccumulation, 11);
  EXPECT_EQ(roster.summonTotal, 11);
  roster.summonAccumulation = 230;
  roster.ResetSummonAccumulation();
  EXPECT_EQ(roster.summonAccumulation, 30) << "each reward takes a hundred, and what is over stays";
}

TEST_F(SummonTest, TheFactionsTakeTurnsByTheDay) {
  // The fixture's day is the 954th since the rotation began.
  for (FactionType faction : {FactionType::Human, FactionType::Nature, FactionType::Beast, FactionType::Human}) {
    // Checked before the day passes, so the first round reads the fixture's own day. Three
    // factions make a full turn, which is why the fourth is Human again.
    EXPECT_EQ(GetTodayFaction(), faction);
    PassDays(1);
  }
}

}  // namespace
}  // namespace qm
