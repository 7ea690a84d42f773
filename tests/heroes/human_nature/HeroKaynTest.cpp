/*
 * Tests Kayn's seal, thrown knife, blink and rage at his top tested level. Knives link two of the
 * skills: a throw leaves one on the ground for a time, and the blink needs one beside the victim
 * to hurt. Timing is checked by stepping the battle to just before and just after the expected
 * moment.
 */
#include "heroes/human_nature/HeroKayn.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroKaynTest : public BattleTest {
 protected:
  HeroKayn& AddKayn() { return AddHero<HeroKayn>(HeroID::Kayn, {.level = 240, .at = Vec2(-2, 0), .isIdle = true}); }
};

TEST_F(HeroKaynTest, TheSealQuickensHimOnlyInsideAndCannotBeLaidTwice) {
  HeroKayn& kayn = AddKayn();
  BaseEnemy& dummy = AddDummy({-1, 0});
  const float speed = kayn.stats.attackPerSecond;
  ASSERT_TRUE(CastByTap(kayn, 0));
  EXPECT_FALSE(kayn.isTargetable());
  RunFor(1.5f);
  EXPECT_GT(dummy.totalDamageTaken, 0);
  EXPECT_GT(kayn.stats.attackPerSecond, speed);
  EXPECT_FALSE(kayn.CanUseSkill(0));

  // Moves him 4 units away from where he laid the seal, so that only his position changes.
  kayn.SetPosition(At({2, 0}));
  RunFor(0.1f);
  EXPECT_EQ(kayn.stats.attackPerSecond, speed);
  kayn.SetPosition(At({-2, 0}));
  // About 7.1 s have passed since the cast; 1.5 s later the seal must be gone.
  RunFor(5.5f);  // The seal is fading, and still counts.
  EXPECT_GT(kayn.stats.attackPerSecond, speed);
  EXPECT_FALSE(kayn.CanUseSkill(0));
  RunFor(1.5f);
  EXPECT_EQ(kayn.stats.attackPerSecond, speed);
  EXPECT_TRUE(kayn.CanUseSkill(0));
}

TEST_F(HeroKaynTest, AThrownKnifeTakesThreeTwentiethsOfASecondForEachUnitOfItsFlight) {
  HeroKayn& kayn = AddKayn();
  ASSERT_TRUE(CastByDrag(kayn, 1, {1, 0}));
  const Node& knife = *kayn.GetNode().Parent()->Find("thrownKnife");
  const Node& landed = *knife.Find("knifeGround");
  ASSERT_TRUE(RunUntil([&] { return knife.IsActiveSelf(); }, 2));
  // A flight of 2 units takes 0.3 s, so the knife must still be flying at 0.25 s and lie on the
  // ground by 0.35 s. The distance is read as soon as the knife appears, before it has covered
  // much of the way.
  const float flight = 0.15f * Distance(knife.Position(), kayn.skillPoint);
  EXPECT_FALSE(RunUntil([&] { return landed.IsActiveSelf(); }, flight - 0.05f));
  EXPECT_TRUE(RunUntil([&] { return landed.IsActiveSelf(); }, 0.1f));
}

TEST_F(HeroKaynTest, TheKnifeFliesThroughOthersToTheFarthestOfTheWeakest) {
  HeroKayn& kayn = AddKayn();
  BaseEnemy& near = AddDummy({-0.5f, 0});
  BaseEnemy& far = AddDummy({2, 0});
  // The near dummy is his target, yet the knife should pass through it to the equally healthy one
  // farther off.
  kayn.SetTarget(&near);
  ASSERT_TRUE(CastAuto(kayn, 1));
  RunFor(2);
  EXPECT_GT(near.totalDamageTaken, 0);
  EXPECT_GT(far.Position().x, At({2.5f, 0}).x);
  // The knife lies where the far dummy stood at first, not where the push has carried it.
  EXPECT_LT(Distance(kayn.GetActiveKnives().at(0), At({2, 0})), 0.01f);
  RunFor(7);
  EXPECT_TRUE(kayn.GetActiveKnives().empty());
}

TEST_F(HeroKaynTest, TheBlinkHurtsOnlyBesideAKnife) {
  HeroKayn& kayn = AddKayn();
  BaseEnemy& dummy = AddDummy({-1, 1.2f});
  kayn.SetTarget(&dummy);
  EXPECT_FALSE(CastAuto(kayn, 2));
  ASSERT_TRUE(CastByDrag(kayn, 2, {0.2f, 0}));
  RunFor(1);
  EXPECT_EQ(dummy.totalDamageTaken, 0);

  ASSERT_TRUE(CastByDrag(kayn, 1, {0.45f, -0.1f}));
  RunFor(1);
  // The thrown knife may have hurt the dummy already, so the blink's damage is measured from here.
  const float before = dummy.totalDamageTaken;
  kayn.SetTarget(&dummy);
  ASSERT_TRUE(CastAuto(kayn, 2));
  RunFor(1);
  EXPECT_GT(dummy.totalDamageTaken, before);
  EXPECT_LT(Distance(kayn.Position(), kayn.GetActiveKnives().at(0)), 0.01f);
}

TEST_F(HeroKaynTest, ASecondRageCleansesButDoesNotProlongTheFirst) {
  HeroKayn& kayn = AddKayn();
  BaseEnemy& dummy = AddDummy({3, 0});
  const Stats calm = kayn.stats;
  ASSERT_TRUE(CastByTap(kayn, 3));
  RunFor(3);
  EXPECT_GT(kayn.stats.critRate, calm.critRate);
  // This debuff lasts 60 s, longer than the test, so the defence can return only by cleansing.
  kayn.debuffController->TakeDebuffs(StatAdjustmentData{&dummy, {StatModifierType::DefencePercent, -0.5f}, 60});
  ASSERT_TRUE(CastByTap(kayn, 3));
  // Now 7 s after the first rage and 4 s after the second: the crit bonus must have ended with the
  // first.
  RunFor(4);
  EXPECT_EQ(kayn.stats.def, calm.def);
  EXPECT_EQ(kayn.stats.critRate, calm.critRate);
}

}  // namespace
}  // namespace qm
