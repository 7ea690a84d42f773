/*
 * Checks summon odds by drawing many heroes and comparing the share of each rarity with its
 * expected rate. The helpers filter a draw by rarity or special faction, and ExpectShare sets the
 * tolerance from the sample size. The last test covers the daily faction rotation, which involves
 * no chance.
 */
#include "data/heroes/UserHeroData.h"
#include "data/units/HeroData.h"
#include "shop/summon/SummonUtils.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using namespace SummonUtils;
using SummonTest = FeatureTest;

constexpr int kDraws = 20'000;

/// Passes within four standard deviations.
void ExpectShare(int hits, int total, double share) {
  // For 20,000 draws at 0.0461 the expected count is 922 and the deviation about 29.7, so 804 to
  // 1040 hits pass.
  EXPECT_NEAR(hits, total * share, 4 * std::sqrt(total * share * (1 - share)));
}

std::vector<RewardData> OfRarity(const std::vector<RewardData>& heroes, Rarity rarity) {
  return Filtered(heroes, [&](const RewardData& reward) { return reward.hero->rarity == rarity; });
}

bool IsSpecial(const RewardData& reward) { return IsSpecialFaction(FactionOf(reward.hero->id)); }

TEST_F(SummonTest, RatesAgreeWithTheConstants) {
  const struct {
    const char* name;
    // Written to summonNormalX10 before the draws. Going from 5 to 6 raises the Elite rate
    // tenfold.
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
    // Set once per row and not between rolls, so the sixth-tenfold rate holds only as long as
    // rolling leaves this counter alone.
    Player().heroes->summonNormalX10 = row.earlierTenfolds;
    // Rolls bring 1 or 10 heroes, and both divide kDraws, so the list ends at exactly the total
    // used in the checks.
    std::vector<RewardData> heroes;
    while (Count(heroes) < kDraws) Append(heroes, row.roll());
    ExpectShare(Count(OfRarity(heroes, Rarity::Elite)), kDraws, row.elite);
    ExpectShare(Count(OfRarity(heroes, Rarity::Rare)), kDraws, row.rare);
  }
}

TEST_F(SummonTest, EveryPoolHasHeroesAndOnlyElitesAreDarkOrLight) {
  // Uses the setting with the higher Elite rate, to have enough Elites for the share checked at
  // the end.
  Player().heroes->summonNormalX10 = 6;
  const auto heroes = GetRegularSummonRewards(kDraws);
  const auto elites = OfRarity(heroes, Rarity::Elite);
  EXPECT_EQ(Count(heroes), kDraws);
  // Elites are a subset of the heroes drawn, so equal counts mean that no Common or Rare hero is
  // special.
  EXPECT_EQ(CountIf(heroes, IsSpecial), CountIf(elites, IsSpecial));
  ExpectShare(CountIf(elites, IsSpecial), Count(elites), 0.2);
}

TEST_F(SummonTest, TheFactionsTakeTurnsByTheDay) {
  // The fixture's day is the 954th since the rotation began.
  for (FactionType faction : {FactionType::Human, FactionType::Nature, FactionType::Beast, FactionType::Human}) {
    // The cycle has three factions and 954 is 3 x 318, so it begins with Human. The fourth pass
    // checks that it wraps around.
    EXPECT_EQ(GetTodayFaction(), faction);
    PassDays(1);
  }
}

}  // namespace
}  // namespace qm
