/*
 * Tests Zog's frenzy by letting him fight and counting his attacks, and his axe by casting it from
 * an idle stance. The frenzy tests advance by whole attacks instead of seconds, since his attack
 * speed changes with the stacks.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "heroes/beast_dark_light/HeroZog.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroZogTest : public BattleTest {
 protected:
  HeroZog& AddZog(int level, bool isIdle = true) {
    return AddHero<HeroZog>(HeroID::Zog, {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle});
  }

  /// Lets him fight until he has thrown that many more hatchets.
  bool RunAttacks(HeroZog& zog, int attacks) {
    int thrown = 0;
    // The handler writes to a local variable, so it has to be disconnected before the function
    // returns. Each call counts from zero, so successive calls add up.
    const auto counting = zog.onNormalAttack.Connect(&zog, [&thrown](int) { ++thrown; });
    const bool isDone = RunUntil([&] { return thrown >= attacks; }, 30);
    zog.onNormalAttack.Disconnect(counting);
    return isDone;
  }
};

TEST_F(HeroZogTest, EachFurtherAttackOnOneTargetAddsAStackUpToSeven) {
  HeroZog& zog = AddZog(1, false);
  AddDummy({1, 0});
  Begin();
  const float baseSpeed = zog.stats.attackPerSecond;
  ASSERT_TRUE(RunAttacks(zog, 1));
  EXPECT_EQ(zog.frenzyStacks, 0);
  // The first attack only picks the target, so 1 + 7 attacks make 7 stacks. At 10% each they give
  // 1.7 times the base speed, and the ninth attack adds nothing.
  ASSERT_TRUE(RunAttacks(zog, 7));
  EXPECT_EQ(zog.frenzyStacks, 7);
  EXPECT_NEAR(zog.stats.attackPerSecond, baseSpeed * 1.7f, 0.01f);
  ASSERT_TRUE(RunAttacks(zog, 1));
  EXPECT_EQ(zog.frenzyStacks, 7);
}

TEST_F(HeroZogTest, ANewTargetDropsTheFrenzyAtOnce) {
  HeroZog& zog = AddZog(1, false);
  BaseEnemy& first = AddDummy({1, 0});
  Begin();
  const float baseSpeed = zog.stats.attackPerSecond;
  ASSERT_TRUE(RunAttacks(zog, 4));
  ASSERT_EQ(zog.frenzyStacks, 3);
  // With the first dummy dead, the next attack must go to the new one. That single attack has to
  // clear the 3 stacks and their whole speed bonus.
  first.Die();
  AddDummy({1, 0.5f});
  ASSERT_TRUE(RunAttacks(zog, 1));
  EXPECT_EQ(zog.frenzyStacks, 0);
  EXPECT_EQ(zog.stats.attackPerSecond, baseSpeed);
}

TEST_F(HeroZogTest, TheAxeFliesThroughALineOfEnemiesAndPushesEachBack) {
  HeroZog& zog = AddZog(1);
  std::vector<BaseEnemy*> line;
  for (const float x : {0.f, 1.f, 2.f}) line.push_back(&AddDummy({x, 0}));
  // Each enemy's start is kept, as the push of 0.5 is measured from its own place.
  std::vector<float> before;
  for (const BaseEnemy* enemy : line) before.push_back(enemy->Position().x);
  ASSERT_TRUE(CastByDrag(zog, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return zog.state != BattleState::Skill; }, 3));
  // The skill state can end while the axe is still flying, so the hits and pushes get another
  // second.
  RunFor(1);
  for (int index = 0; index < Count(line); ++index) {
    EXPECT_GT(line[index]->totalDamageTaken, 0) << index;
    EXPECT_NEAR(line[index]->Position().x, before[index] + 0.5f, 0.05f) << index;
  }
}

TEST_F(HeroZogTest, AnAutomaticThrowWhoseTargetHasLeftItsRangeGivesUp) {
  HeroZog& zog = AddZog(1);
  // He stands at x = -2, so the dummy is his range plus 3 away.
  BaseEnemy& far = AddDummy({zog.heroData->skills[0]->range + 1, 0});
  Begin();
  zog.SetTarget(&far);
  zog.useSkillActionType = SkillActionType::Auto;
  // Called directly instead of through CastAuto, so that the skill itself has to deal with the
  // distant target.
  zog.UseSkill(0);
  EXPECT_NE(zog.state, BattleState::Skill);
  RunFor(2);
  EXPECT_EQ(far.totalDamageTaken, 0);
}

}  // namespace
}  // namespace qm
