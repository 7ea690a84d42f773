/*
 * Holds the generators of nicknames, gear and bot teams to fixed bounds and to the game's own
 * tables. The names in the table pass the same check as the hand-picked ones, and generated teams
 * are measured by the battle power they report. The tests call the functions directly and share
 * only the game that the fixture sets up.
 */
#include "data/GameUtils.h"

#include <set>

#include "data/stats/TeamData.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using namespace GameUtils;
using GameUtilsTest = GameTest;

TEST_F(GameUtilsTest, NicknamesAreShortAndPlain) {
  // Both ends of the length range are tried: 3 and 16 characters pass here, while 2 and 17 are
  // refused below.
  for (const char* name : {"a_B-9", "abc", "sixteen_letters_"}) EXPECT_TRUE(IsValidNickName(name)) << name;
  for (const char* name : {"ab", "seventeen_letters", "a b c", "René"}) EXPECT_FALSE(IsValidNickName(name)) << name;

  std::vector<std::string> names;
  LoadTable("Json/random_name.json", names);
  for (const std::string& name : names) EXPECT_TRUE(IsValidNickName(name)) << name;
  EXPECT_TRUE(Contains(names, GetRandomName()));
}

TEST_F(GameUtilsTest, EachBoundBelongsToItsOwnBand) {
  EXPECT_EQ(GetMinLevelByPower(65'000, 5), 10);
  // A float holds 65,000.5 exactly, so the half point is not rounded back onto the bound.
  EXPECT_EQ(GetMinLevelByPower(65'000.5f, 5), 30);
  EXPECT_EQ(GetRarityByLevel(240), Rarity::Ascended_1);
  EXPECT_EQ(GetRarityByLevel(241), Rarity::Ascended_2);
  EXPECT_EQ(GetRarityByLevel(999), Rarity::Ascended_5);
  const auto gears = GetRandomGears(AttributeType::Intelligence, Rarity::Legendary);
  EXPECT_EQ(Mapped(gears, [](const auto& gear) { return ToInt(gear.id); }),
            (std::vector{213, 214, 215, 216, 304, 404}));
}

// This also holds the hero tables to the power table: heroes that are too strong would overshoot.
TEST_F(GameUtilsTest, BotTeamsComeCloseToTheirTarget) {
  // Steps of 30 percent give 28 targets, the last near 17.9 million.
  for (float target = 15'000; target < 2e7f; target *= 1.3f) {
    const TeamData team = CreateRandomTeam(target, RandomTeamDifficulty::ByLevel, /*isDuplicateHeroes=*/false, 240);
    EXPECT_GE(team.GetBattlePower(), target);
    EXPECT_LE(team.GetBattlePower(), 1.6f * target);
    std::set<HeroID> heroes;
    for (const SlotData& slot : team.slots) heroes.insert(slot.battleData.id);
    // The set drops repeated heroes, so its size equals the slot count only if no two slots share
    // one.
    EXPECT_EQ(Count(heroes), TeamData::kSlotCount);
  }
}

TEST_F(GameUtilsTest, OneGenerationDrawsEachGearOnce) {
  CreateRandomHero(1);
  const auto options = [] {
    return Mapped(GetRandomGears(AttributeType::Strength, Rarity::Elite), [](const BattleGearData& gear) {
      return ToJson(gear.subOpts).Dump() + ToJson(gear.idMainOpt).Dump();
    });
  };
  const auto first = options();
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(options(), first);
}

TEST_F(GameUtilsTest, BotsGrowByBonusOnceLevelsRunOut) {
  // Level 12 cannot supply a power of 12,000, so scalePower has to make up the rest.
  const BattleHeroData capped = CreateRandomHero(12'000, HeroID::Monk, /*levelCap=*/12);
  EXPECT_EQ(capped.level, 12);
  EXPECT_GT(capped.scalePower, 1);
  EXPECT_TRUE(capped.gears.empty());

  EXPECT_GE(CreateRandomTeam(1e8f, RandomTeamDifficulty::Easy, /*isDuplicateHeroes=*/true).GetBattlePower(), 1e8f);
  EXPECT_EQ(CreateRandomHero(1).level, 10);
}

}  // namespace

}  // namespace qm
