/*
 * Tests Nemesis's ticking field, his black hole ball and his healing orbs, and that his death ends
 * what he has cast. Results are read from the victim's hits, stats and position, and from the
 * scene nodes and particle effects that show whether a ball or hole is still there. The death
 * tests first wait until the effect is really running, since otherwise its absence afterwards
 * would prove nothing.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroNemesisTest : public BattleTest {
 protected:
  BaseHero& AddNemesis(int level) {
    return AddHero(HeroID::Nemesis, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroNemesisTest, TheFieldTicksSixTimesAndLowersResistanceWhileItLasts) {
  BaseHero& nemesis = AddNemesis(1);
  BaseEnemy& victim = AddDummy({3, 0});
  const float resistance = victim.stats.magicalResistance;
  const int& hits = CountHits(victim);
  ASSERT_TRUE(CastByDrag(nemesis, 0, {1, 0}));
  // Two seconds in, the field is still open and the resistance lowered. After 5 s it has closed:
  // six ticks are done and the resistance is back to exactly its old value.
  RunFor(2);
  EXPECT_LT(victim.stats.magicalResistance, resistance);
  RunFor(3);
  EXPECT_EQ(hits, 6);
  EXPECT_EQ(victim.stats.magicalResistance, resistance);
}

TEST_F(HeroNemesisTest, TheBallDragsItsVictimIntoTheBurstAndFourTicks) {
  BaseHero& nemesis = AddNemesis(100);
  const int& hits = CountHits(AddDummy({-0.5f, 0}));
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  RunFor(8);
  // One hit from the burst and four ticks from the hole make five; the drag itself does not count
  // as a hit.
  EXPECT_EQ(hits, 5);
}

TEST_F(HeroNemesisTest, TheBallTakesTwoFifthsOfASecondForEachUnitOfItsFlight) {
  BaseHero& nemesis = AddNemesis(100);
  // Found by name beside the hero's own node and dereferenced at once, so the name must match the
  // scene exactly.
  const Node& ball = *nemesis.GetNode().Parent()->Find("blackHoleBullet");
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return ball.IsActive(); }, 2));
  // Measured from where the ball is first seen to where it is aimed. For 4 units the flight is 1.6
  // s: the ball must still fly at 1.55 s and be gone by 1.65 s.
  const float flight = 0.4f * Distance(ball.Position(), nemesis.skillPoint);
  EXPECT_FALSE(RunUntil([&] { return !ball.IsActive(); }, flight - 0.05f));
  EXPECT_TRUE(RunUntil([&] { return !ball.IsActive(); }, 0.1f));
}

TEST_F(HeroNemesisTest, HisDeathClosesTheFieldAndTheBlackHole) {
  BaseHero& nemesis = AddNemesis(100);
  // A second hero keeps his side standing after he dies, so that the battle goes on and the
  // clean-up can be watched.
  AddHero(HeroID::Bog, {.isIdle = true});
  BaseEnemy& victim = AddDummy({3, 0});
  const float resistance = victim.stats.magicalResistance;
  const auto* hole = nemesis.GetNode().Parent()->Find("fxBlackHoleLoop")->Get<ParticleEffect>();
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return hole->IsPlaying(); }, 4));
  // The field is cast while the hole is already open, so that both are running at the moment of
  // his death.
  ASSERT_TRUE(CastByDrag(nemesis, 0, {1, 0}));
  RunFor(1);
  ASSERT_TRUE(hole->IsPlaying());
  nemesis.Die();
  RunFor(3);
  EXPECT_EQ(victim.stats.magicalResistance, resistance);
  EXPECT_FALSE(hole->IsPlaying());
}

TEST_F(HeroNemesisTest, TheOrbsStopHealingOnceTheirTotalPassesTheCap) {
  // A quarter of the usual max hp makes the cap small enough for the orbs to pass it, and starting
  // at 1% leaves room for the healing.
  const std::vector<StatModifier> frail = {{StatModifierType::ScaleMaxHp, 0.25f}};
  BaseHero& nemesis =
      AddHero(HeroID::Nemesis, {.level = 141, .at = Vec2(-2, 0), .isIdle = true, .modifiers = frail, .hp = 0.01f});
  BaseEnemy& victim = AddDummy({0, 0});
  std::vector<float> orbs;
  victim.onTakeDamage.Connect(&victim, [&orbs](int, BaseUnit*, AttackType, float damage) { orbs.push_back(damage); });
  ASSERT_TRUE(CastByTap(nemesis, 3));
  RunFor(3);
  ASSERT_EQ(orbs.size(), 7u);
  const float cap = 0.15f * nemesis.stats.maxHp;
  const float largestHeal = 0.3f * *std::ranges::max_element(orbs);
  // Makes sure the cap matters: without it the seven orbs would heal beyond the upper bound
  // checked below.
  ASSERT_GT(0.3f * victim.totalDamageTaken, cap + 2 * largestHeal);
  EXPECT_GE(nemesis.totalHeal, cap);
  // The orb that crosses the cap still heals in full, and later ones heal nothing. With a cap of
  // 100 and heals of 30, the total stops at 120, below 100 + 30.
  EXPECT_LE(nemesis.totalHeal, cap + largestHeal);
}

TEST_F(HeroNemesisTest, ABallInFlightEndsWithHisDeath) {
  BaseHero& nemesis = AddNemesis(100);
  AddHero(HeroID::Bog, {.isIdle = true});
  BaseEnemy& onThePath = AddDummy({1, 0});
  const Node& ball = *nemesis.GetNode().Parent()->Find("blackHoleBullet");
  const auto* burst = nemesis.GetNode().Parent()->Find("fxBlackHoleExpode")->Get<ParticleEffect>();
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  // Waits until the ball is half a unit out, so he dies with it in the air and before it has gone
  // far.
  ASSERT_TRUE(RunUntil([&] { return ball.IsActive() && ball.Position().x > nemesis.Position().x + 0.5f; }, 2));
  nemesis.Die();
  // Taken at his death: from here on the ball must not drag the dummy any further.
  const Vec2 standing = onThePath.Position();
  RunFor(2);
  EXPECT_FALSE(ball.IsActive());
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_NEAR(Distance(onThePath.Position(), standing), 0, 0.01f);
}

}  // namespace
}  // namespace qm
