/*
 * Checks Wolfsbane's rush (skill 0), in which a leap is followed by a scratch of repeated hits and
 * a kill sends him on to the next foe, along with his howl (skill 2) and his hunt of weakened
 * targets (skill 3). The rush tests follow his Skill state together with live hit counters, as the
 * state shows when a leap or scratch has ended. Weak foes are made by setting hp directly after
 * Begin. Levels are chosen to unlock just the skill level a test needs, which the assertions
 * confirm.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroWolfsbaneTest : public BattleTest {
 protected:
  BaseHero& AddWolfsbane(int level) {
    return AddHero(HeroID::Wolfsbane, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroWolfsbaneTest, AThreeSecondScratchHitsSixTimesAndThenEndsTheRush) {
  BaseHero& wolfsbane = AddWolfsbane(1);
  const int& hits = CountHits(AddDummy({0, 0}));
  ASSERT_EQ(wolfsbane.heroData->skills[0]->duration, 3);
  ASSERT_EQ(wolfsbane.heroData->skills[0]->interval, 0.5f);
  ASSERT_TRUE(CastByDrag(wolfsbane, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2));
  // Three seconds at one hit each 0.5 s gives six hits, the last 2.5 s after the first. At 2.6 s
  // all six have landed, and at 3.1 s the rush must be over without a seventh.
  RunFor(2.6f);
  EXPECT_EQ(hits, 6);
  RunFor(0.5f);
  EXPECT_NE(wolfsbane.state, BattleState::Skill) << "The rush ends an interval after the last hit.";
  EXPECT_EQ(hits, 6);
}

TEST_F(HeroWolfsbaneTest, AStunDuringTheScratchStopsItsHits) {
  BaseHero& wolfsbane = AddWolfsbane(1);
  const int& hits = CountHits(AddDummy({0, 0}));
  ASSERT_TRUE(CastByDrag(wolfsbane, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2));
  ASSERT_FALSE(wolfsbane.isImmuneCC()) << "Only the leap keeps controls off.";
  // Laid on him straight through his own controller, so no enemy has to act. He is named as
  // attacker merely to fill the field.
  wolfsbane.crowdController->TakeCC({.attacker = &wolfsbane, .type = CrowdControlType::Stun, .duration = 2});
  RunFor(0.05f);
  // Counted a moment after the stun, so that a hit landing in the same instant isn't held against
  // it. The stun lasts 2 s and the wait 3 s, so the scratch must not start again once he recovers.
  const int atStun = hits;
  RunFor(3);
  EXPECT_EQ(hits, atStun);
}

TEST_F(HeroWolfsbaneTest, AnExecutionLeapsOnAtTheNextFoeWhoseScratchRunsItsFullTime) {
  BaseHero& wolfsbane = AddWolfsbane(1);
  BaseEnemy& weak = AddDummy({-0.8f, 0});
  BaseEnemy& next = AddDummy({1.5f, 0});
  const int& nextHits = CountHits(next);
  Begin();
  ASSERT_EQ(wolfsbane.skLevel_2, 0);
  EXPECT_EQ(wolfsbane.skRange_2, 2.5f) << "A further leap frightens those near him even with the howl locked.";
  // Just above a tenth of its life, so the dummy is alive when the rush starts and falls during
  // it.
  weak.hp = weak.stats.maxHp * 0.1f + 1;
  ASSERT_TRUE(CastByDrag(wolfsbane, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return weak.isDead(); }, 2));
  ASSERT_TRUE(RunUntil([&] { return nextHits > 0; }, 2)) << "The next leap catches the other foe.";
  RunFor(1);
  EXPECT_EQ(wolfsbane.state, BattleState::Skill) << "The first scratch no longer ends the second.";
  RunFor(2.5f);
  // A full six hits on the second foe. The time of the first scratch, had it kept running, would
  // have cut the second short.
  EXPECT_EQ(nextHits, 6);
  EXPECT_NE(wolfsbane.state, BattleState::Skill);
}

TEST_F(HeroWolfsbaneTest, TheScratchBeforeALeapThatCatchesNobodyLeavesTheLeapItsWholeFlight) {
  BaseHero& wolfsbane = AddWolfsbane(1);
  BaseEnemy& weak = AddDummy({-0.8f, 0});
  BaseEnemy& next = AddDummy({1.5f, 0});
  AddDummy({8, 6});  // Out of reach, so that the battle goes on.
  Begin();
  weak.hp = weak.stats.maxHp * 0.1f + 1;
  ASSERT_TRUE(CastByDrag(wolfsbane, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return weak.isDead(); }, 2));
  // The other foe dies once he is already bound for it, so this leap comes down on nobody and no
  // new scratch begins to hold him in the Skill state.
  next.Die();
  // 0.6 s is longer than the 0.5 s between hits, so a scratch timer left over from the first foe
  // would have fired by now. By 0.8 s after the kill the leap itself must have ended.
  RunFor(0.6f);
  EXPECT_EQ(wolfsbane.state, BattleState::Skill)
      << "The scratch's next hit would have come by now, and ended the leap.";
  RunFor(0.2f);
  EXPECT_NE(wolfsbane.state, BattleState::Skill) << "The leap lands.";
}

TEST_F(HeroWolfsbaneTest, TheHowlRalliesOnlyHimAtItsFirstLevelAndEveryAllyAfter) {
  for (const auto [level, skillLevel] : {std::pair{41, 1}, {121, 2}}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& wolfsbane = AddWolfsbane(level);
    BaseHero& ally = AddHero(HeroID::Bog, {.level = level, .at = Vec2(-3, 0), .isIdle = true});
    AddDummy({-1, 0});
    Begin();
    ASSERT_EQ(wolfsbane.skLevel_2, skillLevel);
    // Both attacks are read after Begin and before the howl, so the comparison shows the howl's
    // gain alone. He must gain at both levels, and Bog, one unit away, only at the second.
    const float ownAttack = wolfsbane.stats.attack;
    const float allyAttack = ally.stats.attack;
    ASSERT_TRUE(CastByTap(wolfsbane, 2));
    RunFor(1.2f);
    EXPECT_GT(wolfsbane.stats.attack, ownAttack);
    EXPECT_EQ(ally.stats.attack > allyAttack, skillLevel >= 2);
  }
}

TEST_F(HeroWolfsbaneTest, ATargetAtHalfHealthIsHunted) {
  BaseHero& wolfsbane = AddWolfsbane(61);
  BaseEnemy& prey = AddDummy({0, 0});
  Begin();
  ASSERT_GT(wolfsbane.skLevel_3, 0);
  const float speed = wolfsbane.stats.attackPerSecond;
  // Exactly half, to show that the limit itself counts as weakened.
  prey.hp = prey.stats.maxHp * 0.5f;
  // The speed was read before he had this target. No time runs between here and the check, so
  // choosing the target must raise it at once, by the share held in the skill's data: a value of
  // 0.3 would mean 1.3 times the speed.
  wolfsbane.SetTarget(&prey);
  EXPECT_NEAR(wolfsbane.stats.attackPerSecond, speed * (1 + wolfsbane.heroData->skills[3]->GetValue(1)), 0.01f);
}

}  // namespace
}  // namespace qm
