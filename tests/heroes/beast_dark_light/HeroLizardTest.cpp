/*
 * Checks Lizard's growth into a giant, his flurry of four blows and his thrown glaive, which
 * bursts after landing. He starts at half hp, so that a change in his share of hp would show. Hits
 * are counted over fixed spans of battle time, and the waits are chosen so that a phase is over
 * before its result is read.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroLizardTest : public BattleTest {
 protected:
  BaseHero& AddLizard(int level) {
    return AddHero(HeroID::Lizard, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = 0.5f});
  }
};

TEST_F(HeroLizardTest, TheGiantKeepsHisShareOfHpWhenItGrowsAndShrinksAndCannotGrowTwice) {
  BaseHero& lizard = AddLizard(1);
  AddDummy({1, 0});
  Begin();
  // Read after Begin(), so that what the start of battle does to his stats is already in the
  // number he must return to.
  const float maxHp = lizard.stats.maxHp;
  ASSERT_TRUE(CastByTap(lizard, 0));
  ASSERT_TRUE(RunUntil([&] { return lizard.stats.maxHp > maxHp; }, 2));
  EXPECT_NEAR(lizard.stats.maxHp, 1.3f * maxHp, 1);
  EXPECT_NEAR(lizard.hpPercent(), 0.5f, 0.001f);
  EXPECT_EQ(lizard.GetNode().LocalScale().x, 1.5f);
  EXPECT_FALSE(lizard.CanUseSkill(0));
  // Growth must not run out while he is paused: after 8 s he is still big, though 6.5 s are enough
  // to end it once he resumes.
  lizard.Pause();
  RunFor(8);
  EXPECT_GT(lizard.stats.maxHp, maxHp);
  lizard.Resume();
  RunFor(6.5f);
  EXPECT_EQ(lizard.stats.maxHp, maxHp);
  EXPECT_NEAR(lizard.hpPercent(), 0.5f, 0.001f);
  EXPECT_EQ(lizard.GetNode().LocalScale().x, 1);
}

TEST_F(HeroLizardTest, TheFlurryLandsFourBlowsAndTheLastPushesBack) {
  BaseHero& lizard = AddLizard(141);
  BaseEnemy& enemy = AddDummy({-1, 0});
  const int& hits = CountHits(enemy);
  const float before = enemy.Position().x;
  ASSERT_TRUE(CastByTap(lizard, 1));
  ASSERT_TRUE(RunUntil([&] { return lizard.state != BattleState::Skill; }, 3));
  // Gives the push from the last blow time to finish; it moves the enemy 0.4 to the right, away
  // from him.
  RunFor(0.5f);
  EXPECT_EQ(hits, 4);
  EXPECT_NEAR(enemy.Position().x, before + 0.4f, 0.05f);
}

TEST_F(HeroLizardTest, TheGlaiveBurstsWhereItLandsAMomentLater) {
  BaseHero& lizard = AddLizard(21);
  BaseEnemy& enemy = AddDummy({2, 0});
  const int& hits = CountHits(enemy);
  ASSERT_TRUE(CastByDrag(lizard, 2, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return lizard.state != BattleState::Skill; }, 2));
  RunFor(0.5f);
  // The flying glaive may or may not have touched the enemy by now, so the count is noted and the
  // burst must add exactly one to it.
  const int passing = hits;
  EXPECT_EQ(enemy.totalDamageTaken > 0, passing > 0);
  RunFor(1.5f);
  EXPECT_EQ(hits, passing + 1);
}

TEST_F(HeroLizardTest, ATapWithAimingOffThrowsTheGlaiveWhereTheLastOneWent) {
  BaseHero& lizard = AddLizard(21);
  BaseEnemy& enemy = AddDummy({1, 0});
  // Thrown away from the enemy, this drag sets the direction that the later click has to repeat.
  ASSERT_TRUE(CastByDrag(lizard, 2, {-1, 0}));
  RunFor(2.5f);
  ASSERT_EQ(enemy.totalDamageTaken, 0);
  // Without this the click would meet the cooldown of the first throw.
  lizard.skillControllers[2]->ResetCooldown();
  ASSERT_TRUE(CastByClick(lizard, 2));
  RunFor(2.5f);
  EXPECT_EQ(enemy.totalDamageTaken, 0) << "The tap must not aim at the enemy in reach.";
}

}  // namespace
}  // namespace qm
