/*
 * Checks Cenarius's three skills through the heals, control and dodge rate they leave behind. The
 * grove tests start him at a tenth of his health, which leaves room for heals to register. Those
 * that interrupt the grove first wait for a heal, note the total, and then expect it to stay the
 * same.
 */
#include "battle/core/SkillKit.h"
#include "driver/Driver.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroCenariusTest : public BattleTest {
 protected:
  BaseHero& AddCenarius(int level, float hp) {
    return AddHero(HeroID::Cenarius, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = hp});
  }
};

TEST_F(HeroCenariusTest, TheGroveHealsThoseInsideForEachSecondButTheFirst) {
  BaseHero& cenarius = AddCenarius(1, 0.1f);
  // As badly hurt as Cenarius but 4 units away from him, so a heal that reached too far would
  // show.
  BaseHero& outside = AddHero(HeroID::Kris, {.at = Vec2(2, 0), .isIdle = true, .hp = 0.1f});
  AddDummy({3, 2});
  ASSERT_TRUE(CastAuto(cenarius, 0));
  RunFor(7);
  // Four heals of 1.2 times his attack; the grove's first second brings none.
  EXPECT_FLOAT_EQ(cenarius.totalHeal, 4 * 1.2f * cenarius.stats.attack);
  EXPECT_EQ(outside.totalHeal, 0);
  EXPECT_NE(cenarius.state, BattleState::Skill);
}

TEST_F(HeroCenariusTest, AStunEndsTheGrove) {
  BaseHero& cenarius = AddCenarius(1, 0.1f);
  BaseEnemy& dummy = AddDummy({3, 2});
  ASSERT_TRUE(CastAuto(cenarius, 0));
  ASSERT_TRUE(RunUntil([&] { return cenarius.totalHeal > 0; }));
  const float healed = cenarius.totalHeal;
  // The stun lasts 0.5 s and the wait 4 s, so a grove that merely paused would heal again and fail
  // the test.
  cenarius.crowdController->TakeCC(CrowdControls{{.attacker = &dummy, .duration = 0.5f}});
  RunFor(4);
  EXPECT_EQ(cenarius.totalHeal, healed);
}

TEST_F(HeroCenariusTest, TakingHimByTheJoystickEndsTheGrove) {
  // Added without `isIdle`, unlike in AddCenarius, as the joystick is to walk him.
  BaseHero& cenarius = AddHero(HeroID::Cenarius, {.at = Vec2(-2, 0), .hp = 0.1f});
  AddDummy({3, 2});
  ASSERT_TRUE(CastAuto(cenarius, 0));
  ASSERT_TRUE(RunUntil([&] { return cenarius.totalHeal > 0; }));
  const float healed = cenarius.totalHeal;
  const float x = cenarius.Position().x;
  // The drag runs from x 150 to x 20 at one height, so he should walk left and his x should fall.
  Driver().Run("drag 150 1100 20 1100 1");
  EXPECT_LT(cenarius.Position().x, x - 0.5f);
  RunFor(3);
  EXPECT_EQ(cenarius.totalHeal, healed);
}

TEST_F(HeroCenariusTest, TheRootsSeizeOnlyAsManyAsTheLevelAllows) {
  BaseHero& cenarius = AddCenarius(1, 1);
  // Three enemies for a limit of two; which two are seized is left open.
  const UnitList enemies = {&AddDummy({0, 0}), &AddDummy({0, 1}), &AddDummy({0, -1})};
  ASSERT_TRUE(CastAuto(cenarius, 1));
  RunFor(1);
  EXPECT_EQ(CountIf(enemies, [](const BaseUnit* enemy) { return !enemy->isEnableMove(); }), 2);
}

TEST_F(HeroCenariusTest, TheBarkHealsOnlyAtItsTopLevelAndNearDeath) {
  // The first two cases each miss one condition, the level or the low health. The first element
  // names the tuple type, which the braced ones then take on.
  for (const auto [level, hp, heals] : {std::tuple(21, 0.1f, false), {240, 0.3f, false}, {240, 0.1f, true}}) {
    OpenField();
    BaseHero& cenarius = AddCenarius(level, hp);
    cenarius.SetTarget(&AddDummy({0, 0}));
    ASSERT_TRUE(CastAuto(cenarius, 2));
    RunFor(1);
    EXPECT_FLOAT_EQ(cenarius.stats.basicAttackDodgeRate, 0.25f);
    EXPECT_EQ(cenarius.totalHeal > 0, heals);
  }
}

}  // namespace
}  // namespace qm
