/*
 * Checks Raigor's charge (skill 1) and toss (skill 2): their timing, where they end, and the cases
 * in which they do nothing. He starts at x = -2, from which the expected landing points are
 * reckoned. Loops call OpenField at the top of each pass so that units, positions and damage from
 * the last pass don't carry over.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroRaigorBurnhoofTest : public BattleTest {
 protected:
  BaseHero& AddRaigor(int level) {
    return AddHero(HeroID::RaigorBurnhoof, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroRaigorBurnhoofTest, AChargeOfFourUnitsTakesSixTenthsOfASecondAndStopsAtTheMapsBorder) {
  BaseHero& raigor = AddRaigor(1);
  BaseEnemy& landed = AddDummy({2, 0});
  ASSERT_TRUE(CastByDrag(raigor, 1, {1, 0}));
  // Taken once the charge is cast, and the base for both position checks. At 0.55 s he must still
  // be short of 4 units with nobody hurt, and at 0.65 s he must have arrived and struck, which
  // brackets the 0.6 s.
  const Vec2 start = raigor.Position();
  RunFor(0.55f);
  EXPECT_EQ(landed.totalDamageTaken, 0);
  EXPECT_LT(raigor.Position().x, start.x + 4);
  RunFor(0.1f);
  EXPECT_NEAR(raigor.Position().x, start.x + 4, 0.01f);
  EXPECT_GT(landed.totalDamageTaken, 0);

  OpenField();
  BaseHero& atEdge = AddHero(HeroID::RaigorBurnhoof, {.level = 1, .at = Vec2(7.5f, 0), .isIdle = true});
  ASSERT_TRUE(CastByDrag(atEdge, 1, {1, 0}));
  RunFor(1);
  // The expected stop is a point far outside the map, x = 20, clamped by the map itself, so the
  // test holds whatever the map's width.
  EXPECT_NEAR(atEdge.Position().x, Mode().map->ClampPointInMap(At({20, 0})).x, 0.01f);
}

TEST_F(HeroRaigorBurnhoofTest, OnlyTheLastLevelOfTheChargeThrowsItsVictimsUp) {
  // Neighbouring levels on either side of the step from skill level 3 to 4. Both must hurt the
  // dummy, so a missing knock-up at 140 can't be put down to a miss.
  for (const int level : {140, 141}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& raigor = AddRaigor(level);
    BaseEnemy& landed = AddDummy({2, 0});
    ASSERT_EQ(raigor.skLevel_1, level == 141 ? 4 : 3);
    ASSERT_TRUE(CastByDrag(raigor, 1, {1, 0}));
    RunFor(0.7f);
    EXPECT_GT(landed.totalDamageTaken, 0);
    EXPECT_EQ(landed.crowdController->Has(CrowdControlType::KnockUp), level == 141);
  }
}

TEST_F(HeroRaigorBurnhoofTest, AnAutomaticChargeOrTossWithNobodyInReachEndsAtOnce) {
  for (const int skill : {1, 2}) {
    OpenField();
    BaseHero& raigor = AddRaigor(21);
    // At 95% of the skill's range, the target is near enough to be aimed at but not to be caught.
    // The skill must then leave the Skill state within the UseSkill call itself, as no time is run
    // before the check.
    BaseEnemy& far = AddDummy({-2 + 0.95f * raigor.heroData->skills[skill]->range, 0});
    Begin();
    raigor.SetTarget(&far);
    raigor.useSkillActionType = SkillActionType::Auto;
    raigor.UseSkill(skill);
    EXPECT_NE(raigor.state, BattleState::Skill) << skill;
  }
}

TEST_F(HeroRaigorBurnhoofTest, TheTossThrowsANeighbourOntoThePointAndSlowsIt) {
  BaseHero& raigor = AddRaigor(21);
  BaseEnemy& thrown = AddDummy({-1, 0});
  BaseEnemy& waiting = AddDummy({1.5f, 0});
  Begin();
  const float speed = thrown.stats.moveSpeed;
  ASSERT_TRUE(CastByDrag(raigor, 2, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return thrown.totalDamageTaken > 0; }, 2));
  // The victim starts at x = -1 and must land at his start plus the skill's range. The second
  // dummy, waiting near there, is hurt by the landing.
  EXPECT_NEAR(Distance(thrown.Position(), At({-2 + raigor.skRange_2, 0})), 0, 0.05f);
  EXPECT_GT(waiting.totalDamageTaken, 0);
  // A slow of 90% leaves a tenth of the speed. After 1.6 s more it must be exactly what it was
  // before the throw.
  EXPECT_NEAR(thrown.stats.moveSpeed, 0.1f * speed, 0.01f);
  RunFor(1.6f);
  EXPECT_EQ(thrown.stats.moveSpeed, speed);
}

TEST_F(HeroRaigorBurnhoofTest, NobodyBesideHimOrOnlyTheUnshakableMeansNoToss) {
  for (const bool isBeside : {false, true}) {
    OpenField();
    BaseHero& raigor = AddRaigor(21);
    // The first pass puts the dummy 2.2 units from him, too far to be picked up. The second puts
    // it 1 unit away but makes it immune to control. Either way it must not move.
    BaseEnemy& steady = AddDummy({isBeside ? -1.f : 0.2f, 0});
    BaseEnemy& waiting = AddDummy({1.5f, 0});
    Begin();
    if (isBeside) steady.buffController->TakeBuffs({{&steady, {StatModifierType::ControlImmune, 1}, 10}});
    const Vec2 before = steady.Position();
    ASSERT_TRUE(CastByDrag(raigor, 2, {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return raigor.state != BattleState::Skill; }, 3));
    RunFor(0.5f);
    EXPECT_EQ(steady.Position(), before) << isBeside;
    EXPECT_EQ(waiting.totalDamageTaken, 0) << isBeside;
  }
}

}  // namespace
}  // namespace qm
