/*
 * Plays Nikita's marks, arrow fan and hunt on a simulated field and checks counts, damage and
 * timing. The fixture adds an idle Nikita at a chosen level, so damage comes from what a test
 * casts or from a blow it deals by hand through TakeAttack. Most tests add units, call Begin, act,
 * and then let game time pass with RunFor or RunUntil before reading the result. Marks are read
 * back per enemy with MarksOn.
 */
#include "heroes/beast_dark_light/HeroNikita.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroNikitaTest : public BattleTest {
 protected:
  HeroNikita& AddNikita(int level, Vec2 at = {-3, 0}) {
    return AddHero<HeroNikita>(HeroID::Nikita, {.level = level, .at = at, .isIdle = true});
  }
};

TEST_F(HeroNikitaTest, TheFifthMarkBurstsAMomentLaterForACappedShareOfTheBearersLife) {
  HeroNikita& nikita = AddNikita(240);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  // Read after Begin, when her battle stats are in place. Five marks at 5% come to a quarter of
  // the dummy's max hp, but the burst can't pass five times her attack, so the smaller of the two
  // is expected.
  const float burst = std::min(0.05f * 5 * dummy.stats.maxHp, 5 * nikita.stats.attack);  // 5% of max hp a mark.
  nikita.AddMark(dummy, 4);
  ASSERT_EQ(nikita.MarksOn(dummy), 4);
  // The fifth mark comes from a real basic attack, so the blow's own damage has to be kept apart
  // from the burst. The forced non-crit keeps chance out of it.
  const float blow = dummy.TakeAttack(nikita.GetBasicAttackData().WithCrit(CritType::NonCrit));
  EXPECT_EQ(nikita.MarksOn(dummy), 0) << "The mark goes at once.";
  EXPECT_FLOAT_EQ(dummy.totalDamageTaken, blow) << "Its damage comes later.";
  RunFor(0.3f);
  EXPECT_NEAR(dummy.totalDamageTaken - blow, burst, 0.01f * burst);

  nikita.AddMark(dummy, 9);
  EXPECT_EQ(nikita.MarksOn(dummy), 0) << "More than five at once still bursts at five.";
}

TEST_F(HeroNikitaTest, AMarkLapsesUnhurtAfterItsTimeAndANewStackStartsTheTimeAgain) {
  HeroNikita& nikita = AddNikita(240);  // Marks last 6 s.
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  nikita.AddMark(dummy, 1);
  // The first mark alone would lapse at 6 s. A second at 4 s restarts the time for both, so at 8 s
  // two marks still stand, and at 10.5 s, 6.5 s after the last, both are gone.
  RunFor(4);
  nikita.AddMark(dummy, 1);
  RunFor(4);
  EXPECT_EQ(nikita.MarksOn(dummy), 2);
  RunFor(2.5f);
  EXPECT_EQ(nikita.MarksOn(dummy), 0);
  EXPECT_EQ(dummy.totalDamageTaken, 0);
}

TEST_F(HeroNikitaTest, AnEnemyCrossedBySeveralArrowsOfTheFanIsHitOnce) {
  HeroNikita& nikita = AddNikita(240);
  BaseEnemy& dummy = AddDummy({-1, 0});  // So near that the whole fan passes through it.
  const int& hits = CountHits(dummy);
  Begin();
  ASSERT_TRUE(CastByDrag(nikita, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2));
  RunFor(0.4f);  // The arrows are gone past it, and the blast comes later.
  EXPECT_EQ(hits, 1);
}

TEST_F(HeroNikitaTest, TheBlastMarksWhomItCatchesAndThenClosesToLaterComers) {
  HeroNikita& nikita = AddNikita(240);
  BaseEnemy& caught = AddDummy({-1.5f, 0});
  BaseEnemy& later = AddDummy({-1.5f, 4});
  Begin();
  ASSERT_TRUE(CastByDrag(nikita, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return nikita.MarksOn(caught) > 0; }, 3));
  EXPECT_EQ(nikita.MarksOn(caught), 2);
  RunFor(1);
  // The latecomer stood 4 units aside during the blast and is moved beside the caught dummy a full
  // second after the marks appeared. A blast that stayed open would hurt or mark it there.
  later.SetPosition(caught.Position() + Vec2(0.3f, 0));
  RunFor(1);
  EXPECT_EQ(later.totalDamageTaken, 0);
  EXPECT_EQ(nikita.MarksOn(later), 0);
}

TEST_F(HeroNikitaTest, HerDeathClearsEveryMarkWithoutDamage) {
  HeroNikita& nikita = AddNikita(240);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  nikita.AddMark(dummy, 4);
  // Four marks are one short of a burst, so any damage after this could come only from her death
  // setting them off.
  nikita.Die();
  RunFor(0.5f);
  EXPECT_EQ(nikita.MarksOn(dummy), 0);
  EXPECT_EQ(dummy.totalDamageTaken, 0);
}

TEST_F(HeroNikitaTest, TheHuntLastsItsWholeSecondsAndCannotBeCastAgainMeanwhile) {
  HeroNikita& nikita = AddNikita(240);  // A hunt of 6 s, for 30% more attack.
  AddDummy({0, 0});
  Begin();
  const float attack = nikita.stats.attack;
  ASSERT_TRUE(CastByTap(nikita, 2));
  ASSERT_TRUE(RunUntil([&] { return nikita.isActiveHunter(); }, 2));
  EXPECT_NEAR(nikita.stats.attack, attack * 1.3f, 0.01f * attack);
  EXPECT_FALSE(CastByTap(nikita, 2));
  EXPECT_GT(nikita.GetBasicAttackData().resistancePierce, 0) << "Her blows pierce while she hunts.";
  // The limit of 7 s leaves one second of slack over the 6 s hunt. Her attack must then be back at
  // the value read before the cast, so the bonus is fully taken off.
  EXPECT_TRUE(RunUntil([&] { return !nikita.isActiveHunter(); }, 7));
  EXPECT_FLOAT_EQ(nikita.stats.attack, attack);
}

TEST_F(HeroNikitaTest, WithoutTheMarksLearntNoneIsLaidAndTheCastBurstsNothing) {
  HeroNikita& nikita = AddNikita(60);
  ASSERT_EQ(nikita.SkillLevel(3), 0);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  dummy.TakeAttack(nikita.GetBasicAttackData());
  EXPECT_EQ(nikita.MarksOn(dummy), 0);
}

}  // namespace
}  // namespace qm
