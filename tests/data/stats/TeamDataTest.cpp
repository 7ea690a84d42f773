/*
 * Checks how a team's make-up turns into faction bonuses, stat modifiers and battle power, and how
 * TeamData is built from a table of saved heroes. TeamOf() creates teams directly for the bonus
 * and power tests, while the slot test goes through the constructors that read string keys. Heroes
 * or gear with unknown ids must leave the power as it was.
 */
#include "data/stats/TeamData.h"

#include "data/online/HeroDataModel.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using enum HeroID;
using TeamDataTest = GameTest;

TeamData TeamOf(const std::vector<HeroID>& heroes) {
  TeamData team;
  // Count is taken before the hero is added, so slots are numbered from 0 in the order of the
  // list.
  for (HeroID id : heroes) team.slots.push_back({Count(team.slots), BattleHeroData(id, Rarity::Elite, 1)});
  return team;
}

TEST_F(TeamDataTest, FactionsGiveBonuses) {
  const struct {
    const char* name;
    std::vector<HeroID> heroes;
    int bonus;
    // Light heroes count towards the largest group: two Monk and Selena make three, which with two
    // Kayn gives bonus 2. Dark heroes form no group but bring one modifier each, so three Monk and
    // two Nemesis give 2 + 2 = 4.
    int modifiers;
  } kCases[] = {
      {"nobody", {}, 0, 0},
      {"three and one", {Monk, Monk, Monk, Kayn}, 1, 2},
      {"three and two", {Monk, Monk, Monk, Kayn, Kayn}, 2, 2},
      {"light joins a pair", {Monk, Monk, Selena, Kayn, Kayn}, 2, 2},
      {"four with a dark hero", {Bull, Bull, Selena, Selena, Nemesis}, 3, 3},
      {"all light", std::vector(5, Selena), 4, 2},
      {"a dark pair is no pair", {Monk, Monk, Monk, Nemesis, Nemesis}, 1, 4},
      {"five dark heroes get a sixth bonus", std::vector(5, Nemesis), 0, 6},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(TeamOf(test.heroes).GetFactionBonus(), test.bonus) << test.name;
    EXPECT_EQ(Count(TeamOf(test.heroes).GetModifiers()), test.modifiers) << test.name;
  }
  // Asking for more than 3.01 times the power of one hero leaves room for rounding and shows that
  // the bonus counts.
  EXPECT_GT(TeamOf({Monk, Monk, Monk}).GetBattlePower(), 3.01f * TeamOf({Monk}).GetBattlePower());
}

TEST_F(TeamDataTest, SkipsSlotsThatDoNotExistAndOptionallyTheFallen) {
  const HeroDataModel hero(BattleHeroData(Monk, Rarity::Rare, 5));
  HeroDataModel fallen = hero;
  fallen.hpRemaining = 0;
  // Valid slots run from 0 to 4, so "front", "5" and "-1" are dropped. The result keeps the order
  // of the table, with 4 before 0.
  const TeamData::HeroTable table{{"4", hero}, {"front", hero}, {"5", hero}, {"-1", hero}, {"0", fallen}};

  EXPECT_EQ(Mapped(TeamData(false, table).slots, &SlotData::index), (std::vector{4, 0}));
  EXPECT_EQ(Mapped(TeamData(table).slots, &SlotData::index), std::vector{4});
}

TEST_F(TeamDataTest, UnknownHeroesAndGearAddNothing) {
  TeamData team = TeamOf({Monk, HeroID{9999}});
  // The second item has a known id, so its other numbers must also be tolerated without changing
  // the power.
  team.slots[0].battleData.gears = {{GearID{9999}, 3, 1, {{1, 1}}}, {GearID::RARE_RING, 3, 9999, {{9999, 1}}}};
  EXPECT_FLOAT_EQ(team.GetBattlePower(), TeamOf({Monk}).GetBattlePower());
}

}  // namespace

}  // namespace qm
