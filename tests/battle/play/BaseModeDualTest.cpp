/*
 * Tests the battle between two teams: the walk-in, the dealing of cards, the death match, the
 * changed stats and the ending. One test loads the real game scene with a minimal mode registered
 * here, while the others open a field directly. Teams and game mode travel through the static
 * values of DynamicValue, which have to be set before the scene is loaded or the battle begins.
 */
#include "battle/play/BaseModeDual.h"

#include "battle/core/input/CardSkill.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/skills/SkillController.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/stats/TeamData.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {

// Supplies only the map, so what the scene test sees comes from the base class.
class PlainDuel final : public BaseModeDual {
  Prefab GetMapPrefab() override { return Prefab("Prefabs/Maps/map-dual"); }
};

REGISTER(PlainDuel)

namespace {

using BaseModeDualTest = BattleTest;

std::shared_ptr<TeamData> TeamInSlots(std::initializer_list<int> slots) {
  auto team = std::make_shared<TeamData>();
  for (const int slot : slots) team->slots.push_back({slot, {HeroID::Kenji, Rarity::Elite, 30}});
  return team;
}

TEST_F(BaseModeDualTest, BothTeamsWalkInBeforeTheCardsAreDealtBySlot) {
  // Defined before the scene is loaded, so that Tower mode is built from the plain duel; the
  // component name must match the registered class.
  Prefab::Define("Prefabs/Game Modes/Tower", R"(<node component="PlainDuel" type="Tower"/>)");
  DynamicValue::gameMode = GameMode::Tower;
  DynamicValue::teamA = TeamInSlots({3, 1});
  DynamicValue::teamB = TeamInSlots({4});
  LoadScene("Game");
  Step();
  // The positions are indexed by slot, and the rival was put in slot 4.
  const Vec2 startPoint = dynamic_cast<BaseModeDual&>(Mode()).mapDual()->teamB_Positions[4]->Position();
  BaseHero& rival = *Mode().GetHeroes(TeamID::B).front();
  EXPECT_GT(rival.Position().x, startPoint.x + 3.5f);
  EXPECT_FALSE(rival.isFacingRight());

  RunFor(2.8f);
  EXPECT_NEAR(Distance(rival.Position(), startPoint), 0, 1e-4);
  EXPECT_TRUE(Mode().flagIntro);

  ASSERT_TRUE(RunUntil([&] { return !Mode().flagIntro; }, 0.3f));
  const auto& cards = UIGamePlay::Instance().cardSkills;
  // The team was listed as slots 3 and 1, yet the cards come out as 1 and 3; with two heroes, the
  // third card stays hidden.
  EXPECT_EQ(cards[0]->hero->slotIndex, 1);
  EXPECT_EQ(cards[1]->hero->slotIndex, 3);
  EXPECT_FALSE(cards[2]->IsActive());
  EXPECT_TRUE(rival.skillControllers[0]->IsCooldownDone());
  // The first skill is ready at once, while the second starts with a quarter of its cooldown left.
  EXPECT_FLOAT_EQ(rival.skillControllers[1]->cooldown, rival.skillControllers[1]->GetCooldown() / 4);
}

TEST_F(BaseModeDualTest, InTheDeathMatchAttackDoublesThriceAndTimeOutLoses) {
  OpenField({.mode = GameMode::Conquest, .seconds = 45});
  BaseHero& hero = AddHero(HeroID::Kenji, {.isIdle = true});
  AddRival(HeroID::Kenji, {.isIdle = true});
  RunFor(0.5f);
  const float attack = hero.stats.attack;
  // The extra half second puts each check just past a multiple of 15 seconds: at 15.5, 30.5 and
  // 45.5 the attack is 2, 4 and 8 times the starting value.
  for (const float factor : {2.f, 4.f, 8.f}) {
    RunFor(15);
    EXPECT_NEAR(hero.stats.attack / attack, factor, 0.05f);
  }
  EXPECT_FALSE(Mode().isEndMode);
  RunFor(1);
  EXPECT_TRUE(Mode().isEndMode);
  EXPECT_FALSE(Mode().isTeamAWin);
}

TEST_F(BaseModeDualTest, BetweenTwoTeamsEveryoneStrikesSlowerHealsLessAndShrugsOffMoreControlAndTeamBGetsItsOwnBonus) {
  const auto statsIn = [&](GameMode mode) {
    OpenField({.mode = mode});
    BaseHero& hero = AddHero(HeroID::Kenji, {.isIdle = true});
    BaseHero& rival = AddRival(HeroID::Kenji, {.isIdle = true});
    Begin();
    // The pair holds copies of the stats, so the first result stays usable after the next call
    // opens another field.
    return std::pair(hero.stats, rival.stats);
  };
  const Stats alone = statsIn(GameMode::Trial).first;
  // Set only after the baseline is taken. An AttackPercent of 1 adds 100 percent, hence twice the
  // attack for the rival and none for the hero.
  DynamicValue::teamB = std::make_shared<TeamData>();
  DynamicValue::teamB->teamModifiers = {{StatModifierType::AttackPercent, 1}};
  const auto [hero, rival] = statsIn(GameMode::Tower);

  EXPECT_FLOAT_EQ(hero.attackPerSecond, alone.attackPerSecond * 0.75f);
  EXPECT_FLOAT_EQ(hero.healReceive, alone.healReceive - 0.5f);
  EXPECT_FLOAT_EQ(hero.controlResistance, alone.controlResistance + 0.3f);
  EXPECT_FLOAT_EQ(hero.attack, alone.attack);
  EXPECT_FLOAT_EQ(rival.attack, 2 * alone.attack);
  EXPECT_FLOAT_EQ(rival.attackPerSecond, hero.attackPerSecond);
}

TEST_F(BaseModeDualTest, TwoTeamsFightUntilOneHasFallen) {
  OpenField({.mode = GameMode::Arena});
  // The gap of 90 levels settles who wins, so the test can demand a victory and not just an
  // ending.
  AddHero(HeroID::Kenji, {.level = 100, .autoCasts = true});
  AddRival(HeroID::Kenji, {.level = 10, .autoCasts = true});
  ASSERT_TRUE(RunUntil([&] { return Mode().isEndMode; }, 60));
  EXPECT_TRUE(Mode().isTeamAWin);
}

}  // namespace
}  // namespace qm
