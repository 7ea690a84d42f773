/*
 * Casts a hero's three active skills at still dummies and checks hit counts, stats and states as
 * simulated time runs. Dummies are placed from the hero's own position of x = -2 and his skill
 * ranges, so the expected reach follows his data. Hit counters are bound by reference before the
 * cast and read after time has run, so an assertion sees the current count.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroKenjiTest : public BattleTest {
 protected:
  BaseHero& AddKenji(int level) { return AddHero(HeroID::Kenji, {.level = level, .at = Vec2(-2, 0), .isIdle = true}); }
};

TEST_F(HeroKenjiTest, TheCycloneGoesItsFullRangeAndBuffsHimOnlyAtItsTopLevel) {
  for (const auto [level, pierce] : {std::pair(120, 0.f), {121, 0.2f}}) {
    OpenField();
    BaseHero& kenji = AddKenji(level);
    BaseEnemy& far = AddDummy({-2 + kenji.skRange_0, 0});
    const int& hits = CountHits(far);
    const int& hitsAside = CountHits(AddDummy({0, 2}));
    // The drag is only 0.2 long while the far dummy stands a full skRange_0 away, so a hit there
    // shows that a short drag does not shorten the flight.
    ASSERT_TRUE(CastByDrag(kenji, 0, {0.2f, 0}));
    EXPECT_TRUE(RunUntil([&] { return far.crowdController->isKnockedUp(); }, 2));
    RunFor(2);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(hitsAside, 0);
    EXPECT_EQ(kenji.stats.physicalPierce, pierce);
  }
}

TEST_F(HeroKenjiTest, TheCycloneCrossesEachUnitOfItsWayInAnEighthOfASecond) {
  BaseHero& kenji = AddKenji(1);
  const int& nearHits = CountHits(AddDummy({-1.6f, 0}));
  const int& farHits = CountHits(AddDummy({-2 + kenji.skRange_0, 0}));
  ASSERT_TRUE(CastByDrag(kenji, 0, {1, 0}));
  // Waiting for the near hit first keeps the cast's wind-up out of the 0.3 s allowed below.
  ASSERT_TRUE(RunUntil([&] { return nearHits > 0; }, 2));
  // The far one's body meets the cyclone less than 2 units on: in under a quarter of a second, where a fifth of a
  // second a unit would take more than a third.
  EXPECT_TRUE(RunUntil([&] { return farHits > 0; }, 0.3f));
}

TEST_F(HeroKenjiTest, TheDashWeakensWhatItPassesAndEndsInThreeWhirls) {
  BaseHero& kenji = AddKenji(1);
  BaseEnemy& passed = AddDummy({-0.5f, 0});
  const float defence = passed.stats.def;
  const int& hitsOnTheWay = CountHits(passed);
  const int& hitsAtTheEnd = CountHits(AddDummy({-2 + kenji.skRange_1 + 1.2f, 0}));
  ASSERT_TRUE(CastByDrag(kenji, 1, {1, 0}));
  // No time has run since the cast, so he must become untargetable at once.
  EXPECT_FALSE(kenji.isTargetable());
  RunFor(3.2f);
  EXPECT_TRUE(kenji.isTargetable());
  EXPECT_LT(passed.stats.def, defence);
  EXPECT_EQ(hitsOnTheWay, 1);
  EXPECT_EQ(hitsAtTheEnd, 3);
}

TEST_F(HeroKenjiTest, TheSmokeHitsFiveTimesAndHidesHimWhileHeIsInIt) {
  BaseHero& kenji = AddKenji(21);
  const int& hits = CountHits(AddDummy({-1, 0}));
  ASSERT_TRUE(CastAuto(kenji, 2));
  RunFor(1);
  EXPECT_FLOAT_EQ(kenji.stats.basicAttackDodgeRate, 0.3f);
  RunFor(4.5f);
  EXPECT_EQ(kenji.stats.basicAttackDodgeRate, 0);
  EXPECT_EQ(hits, 5);
}

}  // namespace
}  // namespace qm
