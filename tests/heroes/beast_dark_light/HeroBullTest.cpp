/*
 * Tests Bull's fortify stacks and the heal that spends them, his charge and his slam. Fortify is
 * observed from outside, through his defence and the x scale of the bar node, so the tests depend
 * on the node names fortifyBar and fortifyFrame.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroBullTest : public BattleTest {
 protected:
  BaseHero& AddBull(int level) { return AddHero(HeroID::Bull, {.level = level, .at = Vec2(-2, 0), .isIdle = true}); }
};

TEST_F(HeroBullTest, HitsFillTheBarUpToTwentyStacksAndHealingSpendsThem) {
  BaseHero& bull = AddBull(21);
  AddDummy({2, 0});
  Begin();
  const Node& bar = *bull.GetNode().Find("fortifyBar");
  const float defence = bull.stats.def;
  EXPECT_EQ(bar.LocalScale().x, 0);
  // 25 hits of 2% take half his hp, but only 20 stacks count: defence ends at 1.2 times its start,
  // or 1% a stack, not 1.25.
  for (int hit = 0; hit < 25; ++hit) bull.TakeDamage({.damage = 0.02f * bull.stats.maxHp});
  EXPECT_EQ(bar.LocalScale().x, 1);
  EXPECT_NEAR(bull.stats.def, 1.2f * defence, 1);

  ASSERT_TRUE(CastByTap(bull, 2));
  ASSERT_TRUE(RunUntil([&] { return bull.state != BattleState::Skill; }, 2));
  // From about 50% hp, the 20 spent stacks bring him to 70%, one point of hp each.
  EXPECT_NEAR(bull.hpPercent(), 0.7f, 0.02f);
  EXPECT_EQ(bar.LocalScale().x, 0);
  EXPECT_EQ(bull.stats.def, defence);
}

TEST_F(HeroBullTest, EvenAShortDragChargesTheFullRangeAndKnocksDownWhatItPasses) {
  BaseHero& bull = AddBull(21);
  BaseEnemy& passed = AddDummy({0, 0});
  // The drag is only 0.2 long, yet he must end a full skRange_1 from his start at x = -2.
  ASSERT_TRUE(CastByDrag(bull, 1, {0.2f, 0}));
  RunFor(0.5f);
  EXPECT_NEAR(bull.Position().x, At({-2 + bull.skRange_1, 0}).x, 0.01f);
  EXPECT_TRUE(bull.isTargetable());
  EXPECT_GT(passed.totalDamageTaken, 0);
  EXPECT_FALSE(passed.isEnableAttack());
}

TEST_F(HeroBullTest, TheSlamStrikesEachEnemyInItsAreaThreeTimes) {
  BaseHero& bull = AddBull(21);
  // CountHits returns a reference to a live counter, so both must be bound as references to see
  // the later hits.
  const int& near = CountHits(AddDummy({-1, 0}));
  const int& beside = CountHits(AddDummy({-1, 0.5f}));
  ASSERT_TRUE(CastByTap(bull, 0));
  ASSERT_TRUE(RunUntil([&] { return bull.state != BattleState::Skill; }, 3));
  EXPECT_EQ(near, 3);
  EXPECT_EQ(beside, 3);
}

TEST_F(HeroBullTest, BeforeFortifyIsLearnedHitsAddNoStacksAndTheBarIsHidden) {
  BaseHero& bull = AddBull(1);
  AddDummy({2, 0});
  Begin();
  ASSERT_EQ(bull.skLevel_2, 0);
  const float defence = bull.stats.def;
  for (int hit = 0; hit < 5; ++hit) bull.TakeDamage({.damage = 1});
  EXPECT_EQ(bull.stats.def, defence);
  EXPECT_FALSE(bull.GetNode().Find("fortifyFrame")->IsActiveSelf());
}

}  // namespace
}  // namespace qm
