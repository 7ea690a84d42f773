/*
 * Drives the saved hero roster through gains, loans, removals, levels, evolutions, teams and slot
 * purchases, then checks the roster, its heroes and the logged events. Own heroes come in through
 * Add and lent ones through Lend, both acting on the one roster of the test's save. Ids are handed
 * out from 0 in order of receipt, so the literal ids in removals and teams depend on the calls
 * made before them.
 */
#include "data/heroes/UserHeroData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/gears/UserGearData.h"
#include "data/online/HeroDataModel.h"
#include "data/stats/TeamData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using enum HeroID;
using enum Rarity;

class UserHeroDataTest : public GameTest {
 protected:
  // The level is written straight into the field, so nothing is paid and no upgrade is logged. The
  // id must not be None, since ReceiveNewHero answers that with null.
  UserHero& Add(HeroID id, int level = 1, Rarity rarity = Rare) {
    UserHero& hero = *roster.ReceiveNewHero(id, rarity, "test");
    hero.level = level;
    return hero;
  }

  // Counts on the newest lent hero being the last entry of acquiredHeroes.
  UserHero& Lend(HeroID id, int level, Rarity rarity = Rare) {
    roster.Recruit(GameMode::Maze, HeroDataModel(BattleHeroData(id, rarity, level)));
    return *roster.acquiredHeroes.back();
  }

  UserHeroData& roster = SavePart<UserHeroData>();
};

// Both copies of Kayn join the roster, but the second adds nothing to either list. The starter
// Monk and Bog are recorded as revealed without being queued in DynamicValue.
TEST_F(UserHeroDataTest, DuplicatesAreNewHeroesButAreRevealedOnce) {
  roster.SetStarterHero(Monk);
  for (HeroID id : {Monk, Kayn, Kayn, Bog}) Add(id);
  EXPECT_EQ(roster.revealedHeroes, (std::vector{Monk, Kayn, Bog}));
  EXPECT_EQ(DynamicValue::revealHeroes, std::vector{Kayn});
  // A freed id is handed out again, so an id identifies a hero only while that hero is in the
  // roster.
  roster.RemoveHero(3, "test");
  EXPECT_EQ(Add(Bull).id, 3);
  EXPECT_EQ(roster.ReceiveNewHero(None, Rare, ""), nullptr);
}

TEST_F(UserHeroDataTest, ARemovedHeroLeavesItsGearAndItsTeams) {
  UserGearData& gears = SavePart<UserGearData>();
  UserHero& hero = Add(Monk);
  // Both weapons fit the same slot, so putting on gear 1 takes gear 0 off again.
  for (int id : {0, 1}) {
    gears.ReceiveNewGear({GearID::STR_COMMON_WEAPON, 0});
    hero.ChangeGear(*gears.GetData(id));
  }
  EXPECT_EQ(hero.GetEquippedGears(), std::vector{gears.GetData(1)});
  EXPECT_GT(hero.GetCombatPower(), hero.GetCombatPower(/*isOnlyBasseStats=*/true));
  roster.SaveTeam(GameMode::Arena, {{{0, hero.id}}});

  roster.RemoveHero(hero.id, "test");
  // Bull takes over the id of the removed Monk, so gear still tied to that id would turn up on
  // Bull.
  EXPECT_TRUE(Add(Bull).GetEquippedGears().empty()) << "the id is used again";
  EXPECT_TRUE(roster.GetSavedTeam(GameMode::Arena).heroes.empty());
}

// The five highest own levels are 60, 58, 55, 55 and 50, so a sharing hero counts as level 50.
// Ariel's 99 is left out because she is lent.
TEST_F(UserHeroDataTest, TheFountainSharesTheFifthHighestLevel) {
  for (int level : {10, 55, 60, 58, 50}) Add(Monk, level);
  Add(Kayn, 55);
  Lend(Ariel, 99);
  UserHero& shared = Add(Bull, 3);
  UserHero& capped = Add(Bog, 3, Common);
  shared.ShareLevel(true);
  capped.ShareLevel(true);

  EXPECT_EQ(Mapped(roster.GetTopLevelHeroes(), &UserHero::id), (std::vector<std::int64_t>{2, 3, 5, 1, 4}));
  EXPECT_EQ(shared.GetLevel(), 50);
  // Sharing cannot lift a hero above the cap of its own rarity, so the Common Bog stops there.
  EXPECT_EQ(capped.GetLevel(), capped.rarityData()->maxLevelUpgrade);
  // Bull and Bog joined after Ariel, yet she is still last: lent heroes stay behind the own ones.
  EXPECT_TRUE(roster.acquiredHeroes.back()->isRecruit());

  // Four own heroes remain, and the lent Ariel does not make up the fifth. Sharing is switched off
  // and the hero's own level 3, which was kept all along, counts again.
  roster.RemoveHeroes({0, 1, 2, 3}, "test");
  EXPECT_EQ(shared.GetLevel(), 3) << "fewer than five heroes have no fountain";
  EXPECT_FALSE(shared.isSharedLevel);
}

TEST_F(UserHeroDataTest, LevelsStopAtTheCapAndAreRefunded) {
  UserHero& hero = Add(Monk);
  EXPECT_TRUE(hero.GetUsedResources().empty());
  hero.LevelUp(2);
  // Level 3 plus the whole cap would overshoot, and the step is refused outright instead of being
  // cut down to the cap.
  hero.LevelUp(hero.rarityData()->maxLevelUpgrade);
  EXPECT_EQ(hero.level, 3);
  const std::vector<int>& gold = StaticTable<StaticUpgradeCostData>().gold;
  // Index 0 holds the price of going from level 1 to 2, so level 3 has cost the first two entries.
  EXPECT_EQ(hero.GetTotalGoldUsed(), gold[0] + gold[1]);
  EXPECT_EQ(Count(hero.GetUsedResources()), 2) << "no dust yet";
}

TEST_F(UserHeroDataTest, EachChangeOfAnOwnHeroIsReported) {
  UserHero& monk = Add(Monk);
  monk.LevelUp(1);
  // Evolve goes through although the roster holds no food; it does not check the requirement
  // itself.
  monk.Evolve();
  monk.ResetLevel();
  // Kayn is lent and removed in the same call, and neither step appears among the events.
  roster.RemoveHeroes({monk.id, Lend(Kayn, 5).id}, "hero_retire");
  const auto reported = Mapped(LoggedEvents("hero_info"), [](const std::string& line) {
    const Json parameters = Json::Parse(line)["parameters"];
    return parameters["state"].Dump() + parameters["source"].Dump();
  });
  EXPECT_EQ(reported, (std::vector<std::string>{R"("acquire""test")", R"("upgrade""")", R"("evolve""")", R"("reset""")",
                                                R"("remove""hero_retire")"}));
  // Comparing the dumped text pins the order of the keys as well as their values.
  EXPECT_EQ(Json::Parse(LoggedEvents("hero_info").at(0))["parameters"].Dump(),
            R"({"hero_id":)" + std::to_string(ToInt(Monk)) + R"(,"hero_name":"Monk","hero_level":1,"hero_star":)" +
                std::to_string(ToInt(Rare)) + R"(,"hero_rarity":"Rare","hero_faction":")" + ToString(FactionOf(Monk)) +
                R"(","state":"acquire","source":"test","number":1})");
}

TEST_F(UserHeroDataTest, EvolvingTakesOwnHeroesOfTheRightKind) {
  UserHero& monk = Add(Monk);
  Add(Monk);
  Add(Kenji);
  Lend(Monk, 1);
  // One own Monk is not enough: Kenji is another hero and the second Monk is only lent. The next
  // own Monk completes the pair.
  EXPECT_FALSE(monk.IsReadyToEvolve());
  Add(Monk);
  EXPECT_TRUE(monk.CanAutoFuse());

  monk.Evolve();
  // After evolving, a different hero can serve as food, but an equal rarity alone does not qualify
  // it, as Bull shows.
  EXPECT_TRUE(Add(Kenji, 1, RarePlus).CanBeFood(monk.id));
  EXPECT_FALSE(Add(Bull, 1, RarePlus).CanBeFood(monk.id));
  EXPECT_FALSE(monk.CanBeFood(monk.id));

  monk.rarity = LegendaryPlus;
  monk.Evolve();
  EXPECT_EQ(monk.rarity, LegendaryPlus);
  EXPECT_EQ(Add(Selena, 1, ElitePlus).GetNextEvolutionRequirement()->type, EvolutionRequirementType::SameHero);
}

TEST_F(UserHeroDataTest, ASavedTeamLosesItsFallenAndCarriesItsWounds) {
  for (float hp : {0.5f, 0.f, 1.f}) Add(Monk).SetHpRemaining(GameMode::Maze, hp);
  // Only slot 0 survives: hero 1 has fallen, slot 7 does not exist in a team, and no hero has id
  // 99.
  roster.SaveTeam(GameMode::Maze, {{{0, 0}, {1, 1}, {7, 2}, {3, 99}}});
  const TeamData team(roster.GetSavedTeam(GameMode::Maze), GameMode::Maze);
  ASSERT_EQ(Count(team.slots), 1);
  EXPECT_EQ(team.slots[0].battleData.hpRemaining, 0.5f);
  // The stored team itself is trimmed, not just the copy handed to TeamData.
  EXPECT_EQ(Count(roster.savedTeams.at(GameMode::Maze).heroes), 1);
}

TEST_F(UserHeroDataTest, TheAutomaticTeamIsTheBestDifferentOwnHeroes) {
  Lend(Leonidas, 200);
  for (const auto& [id, level] : {std::pair(Kris, 5), {Kenji, 50}, {Kenji, 60}, {Ariel, 40}, {Bella, 30}, {Bog, 4}})
    Add(id, level);
  Add(Bull, 30, Elite);
  // Leonidas is lent and the weaker Kenji is a duplicate, so both are passed over. Bull and Bella
  // are both level 30, and Bull's higher rarity puts him first; Bog at level 4 misses the fifth
  // place.
  const auto team = roster.AutoDualTeam();
  EXPECT_EQ(Mapped(team, [](const auto& slot) { return slot.second.id; }),
            (std::vector{Kenji, Ariel, Bull, Bella, Kris}));
  EXPECT_EQ(team.at("0").level, 60);

  roster.RemoveRecruitHeroes(GameMode::Maze);
  EXPECT_EQ(Count(roster.acquiredHeroes), 7);
}

TEST_F(UserHeroDataTest, SlotsGrowDearerAndRunOut) {
  for (int cost : {100, 100, 150}) {
    EXPECT_EQ(roster.GetCostSlots(), cost);
    roster.PurchaseSlots();
  }
  EXPECT_EQ(roster.GetSlotCapacity(), 95);
  while (roster.BuyPentagramSlot()) continue;
  // The loop above ends only once BuyPentagramSlot refuses, so this is the purchase limit.
  EXPECT_EQ(roster.buyPentagramSlot, 47);
}

TEST_F(UserHeroDataTest, TheGuideRewardIsGivenOnce) {
  roster.SetStarterHero(Bella);
  Add(Bella);
  roster.RewardGuide();
  // The count is taken after both calls, so a repeated reward would show in it.
  roster.RewardGuide();
  EXPECT_EQ(Count(roster.acquiredHeroes), 3);
}

TEST_F(UserHeroDataTest, OnlyADeveloperBuildStartsWithHeroes) {
  // The cheat rarity has no effect by itself; the build mode must be Developer as well.
  GameConfig::Instance().cheatHeroRarity = Elite;
  roster.InitData();
  EXPECT_TRUE(roster.acquiredHeroes.empty());
  GameConfig::Instance().buildMode = BuildMode::Developer;
  roster.InitData();
  EXPECT_TRUE(Contains(roster.revealedHeroes, Kayn));
  // The starting heroes count as revealed but are not queued for a reveal, unlike a Kayn received
  // in play.
  EXPECT_TRUE(DynamicValue::revealHeroes->empty());
}

}  // namespace

}  // namespace qm
