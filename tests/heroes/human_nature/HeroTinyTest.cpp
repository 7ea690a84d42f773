/*
 * Tests a smash, an empowered attack and a taunting bellow by placing one dummy where the skill
 * should reach and, for the smash and the bellow, another where it should not. The shield and the
 * defence gain are checked against exact shares of the hero's own stats.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroTinyTest : public BattleTest {
 protected:
  BaseHero& AddTiny(int level, bool isIdle = true) {
    return AddHero(HeroID::Tiny, {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle});
  }
};

TEST_F(HeroTinyTest, TheSmashHitsTheDraggedSpotAndShieldsHimForAShareOfHisMaxHp) {
  BaseHero& tiny = AddTiny(1);
  // The point is measured from the middle of his body, where the smash's reach starts, and then
  // converted to AddDummy's coordinates.
  BaseEnemy& struck = AddDummy(tiny.BodyCenter() + Vec2(tiny.skRange_0, 0) - At({0, 0}));
  const int& hits = CountHits(struck);
  const int& hitsAside = CountHits(AddDummy({-2 - tiny.skRange_0, 0}));
  ASSERT_TRUE(CastByDrag(tiny, 0, {1, 0}));
  RunFor(1.5f);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(hitsAside, 0);
  EXPECT_FLOAT_EQ(tiny.shieldController->GetRemainingValue(ShieldType::Absorb), 0.08f * tiny.GetMaxHp());
}

TEST_F(HeroTinyTest, HisNextAttackBecomesABigHitThatKnocksBackAllAroundHisTarget) {
  // He must be free to act, as the cast only prepares an attack that he then makes himself.
  BaseHero& tiny = AddTiny(1, false);
  BaseEnemy& first = AddDummy({-0.8f, 0});
  BaseEnemy& second = AddDummy({-0.2f, 0.3f});
  const int& hitsFirst = CountHits(first);
  const int& hitsSecond = CountHits(second);
  const float x = second.Position().x;
  tiny.SetTarget(&first);
  ASSERT_TRUE(CastAuto(tiny, 1));
  // The cast does not put him in the skill state, so his basic attack can follow.
  EXPECT_NE(tiny.state, BattleState::Skill);
  ASSERT_TRUE(RunUntil([&] { return hitsSecond > 0; }, 3));
  RunFor(0.5f);
  EXPECT_EQ(hitsFirst, 1);
  // The second dummy is not his target, yet it must be pushed more than 1 unit away from him.
  EXPECT_GT(second.Position().x, x + 1);
}

TEST_F(HeroTinyTest, TheBellowTauntsThoseAroundHimAndHardensHim) {
  BaseHero& tiny = AddTiny(21);
  // One dummy is 1 unit from him and the other 4, on either side of the bellow's edge.
  BaseEnemy& near = AddDummy({-1, 0});
  BaseEnemy& far = AddDummy({2, 0});
  const float defence = tiny.stats.def;
  tiny.SetTarget(&near);
  ASSERT_TRUE(CastAuto(tiny, 2));
  RunFor(1);
  EXPECT_TRUE(near.crowdController->isTaunted());
  EXPECT_FALSE(far.crowdController->isTaunted());
  EXPECT_FLOAT_EQ(tiny.stats.def, defence * 1.3f);
}

}  // namespace
}  // namespace qm
