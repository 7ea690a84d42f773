/*
 * Tests Damian's leap, his returning spear, the spear called by his basic attacks and his
 * two-thrust assault. Several checks hang on which kind of hit landed or in what order, so the
 * tests count hits with CountHits or by attack type, and stop time at a given count to read his or
 * the dummy's stats.
 */
#include "heroes/beast_dark_light/HeroDamian.h"

#include <deque>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroDamianTest : public BattleTest {
 protected:
  HeroDamian& AddDamian(int level, bool isIdle = true) {
    return AddHero<HeroDamian>(HeroID::Damian, {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle});
  }

  /// Hits of the given type that the unit takes from now on.
  const int& CountHitsOf(BaseUnit& unit, AttackType type) {
    int& hits = typedCounters.emplace_back();
    // The comparison adds one for a matching type and zero for others. The counter is captured by
    // reference, so it has to stay in place as long as the unit can signal.
    unit.onTakeDamage.Connect(&unit, [&hits, type](int, BaseUnit*, AttackType taken, float) { hits += taken == type; });
    return hits;
  }

 private:
  // A deque, because emplace_back leaves references to earlier elements valid; a growing vector
  // would move the counters that the handlers and callers still refer to.
  std::deque<int> typedCounters;
};

TEST_F(HeroDamianTest, HalfADragLandsAQuarterOfTheRangeAwayAndATapLandsWhereTheLastFallDid) {
  HeroDamian& damian = AddDamian(240);  // The leap reaches 5.
  BaseEnemy& dummy = AddDummy({2, 0});
  const Vec2 start = damian.BodyCenter();
  ASSERT_TRUE(CastByDrag(damian, 0, {0.5f, 0}));
  // The drag's length counts squared: 0.5 * 0.5 = 0.25 of the range, or 1.25 units, where a linear
  // reading would give 2.5.
  EXPECT_NEAR(Distance(damian.skyFallPoint, start), 5 * 0.25f, 0.01f);
  const Vec2 landing = damian.skyFallPoint;
  ASSERT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > 0 || damian.state != BattleState::Skill; }, 3));
  EXPECT_EQ(dummy.totalDamageTaken, 0) << "The dummy stood outside the landing area.";
  EXPECT_TRUE(damian.isImmuneCC()) << "He lands immune to control.";
  EXPECT_TRUE(RunUntil([&] { return damian.state != BattleState::Skill; }, 2));

  ASSERT_TRUE(CastByClick(damian, 0));
  EXPECT_EQ(damian.skyFallPoint, landing);
}

TEST_F(HeroDamianTest, ASpearThatPassesAnEnemyOutAndBackHitsItTwice) {
  HeroDamian& damian = AddDamian(1);
  BaseEnemy& dummy = AddDummy({0, 0});
  const int& hits = CountHits(dummy);
  Begin();
  ASSERT_TRUE(CastByDrag(damian, 1, {1, 0}));
  EXPECT_TRUE(RunUntil([&] { return hits == 2; }, 3));
  // Counts hits, not different enemies: one dummy passed twice makes 2.
  EXPECT_EQ(damian.enemyHitSpear, 2);
  const float before = damian.stats.attackPerSecond;
  EXPECT_TRUE(RunUntil([&] { return damian.stats.attackPerSecond > before; }, 2))
      << "The returning spear quickens him, from the first level on.";
}

TEST_F(HeroDamianTest, EveryThirdBasicAttackCallsAFallingSpear) {
  HeroDamian& damian = AddDamian(240, false);  // The mortal's top level: every third blow.
  BaseEnemy& dummy = AddDummy({-1, 0});
  const int& blows = CountHitsOf(dummy, AttackType::BasicAttack);
  const int& spears = CountHitsOf(dummy, AttackType::Skill);
  Begin();
  // Blows 3 and 6 each call a spear and the seventh starts a new count, hence two spears and
  // mortalHits at 1. The half second after it lets the last spear land.
  ASSERT_TRUE(RunUntil([&] { return blows == 7; }, 20));
  RunFor(0.5f);
  EXPECT_EQ(spears, 2);
  EXPECT_EQ(damian.mortalHits, 1);
}

TEST_F(HeroDamianTest, OnlyTheAssaultsSecondThrustBreaksTheGuard) {
  HeroDamian& damian = AddDamian(240);
  BaseEnemy& dummy = AddDummy({-1, 0});
  Begin();
  const float defence = dummy.stats.def;
  const float healReceive = dummy.stats.healReceive;
  const int& hits = CountHits(dummy);
  ASSERT_TRUE(CastByTap(damian, 3));
  ASSERT_TRUE(RunUntil([&] { return hits == 1; }, 2));
  // Read between the thrusts, to show that the first one leaves defence alone.
  EXPECT_EQ(dummy.stats.def, defence);
  ASSERT_TRUE(RunUntil([&] { return hits == 2; }, 2));
  RunFor(0.1f);
  // Defence falls by 30% of itself, while healReceive loses a flat 0.35.
  EXPECT_NEAR(dummy.stats.def, defence * 0.7f, 0.01f * defence);
  EXPECT_NEAR(dummy.stats.healReceive, healReceive - 0.35f, 1e-4f);
}

}  // namespace
}  // namespace qm
