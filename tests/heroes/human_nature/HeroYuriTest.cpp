/*
 * Tests a hero with a delayed seal, a volley of fox fires, a dash and a blink, cast from slots 0
 * to 3. The levels 1, 21 and 61 are chosen so that she has the skill under test. CountHitsOf adds
 * up hits of one attack type over several units, which lets the seal test tell the strikes from
 * their splashes.
 */
#include <list>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroYuriTest : public BattleTest {
 protected:
  BaseHero& AddYuri(int level) { return AddHero(HeroID::Yuri, {.level = level, .at = Vec2(-2, 0), .isIdle = true}); }

  /// The hits of that type on any of the units.
  const int& CountHitsOf(const UnitList& units, AttackType type) {
    int& hits = counters.emplace_back();
    for (const Ref<BaseUnit>& unit : units) {
      // The comparison yields 0 or 1, so hits of another type add nothing. All the units share one
      // counter.
      unit->onTakeDamage.Connect(
          unit, [&hits, type](int, BaseUnit*, AttackType attackType, float) { hits += attackType == type; });
    }
    return hits;
  }

 private:
  // A list keeps each counter at its address while more are added; the lambdas and the callers
  // refer to them.
  std::list<int> counters;
};

TEST_F(HeroYuriTest, TheSealStrikesOnlyAfterHerCastSplashesItsNeighboursAndReadiesHerFoxFires) {
  BaseHero& yuri = AddYuri(1);
  const UnitList pair = {&AddDummy({-1, 0}), &AddDummy({-0.6f, 0})};
  const int& strikes = CountHitsOf(pair, AttackType::Skill);
  const int& splashes = CountHitsOf(pair, AttackType::Splash);
  // Slot 1 is put on cooldown first, so that finding it ready 0.8 s after the cast is the seal's
  // doing.
  yuri.skillControllers[1]->BeginCooldown(-1);
  ASSERT_TRUE(CastAuto(yuri, 0));
  RunFor(0.8f);
  EXPECT_EQ(strikes, 0);
  EXPECT_TRUE(yuri.skillControllers[1]->IsCooldownDone());
  RunFor(3);
  // A sum over both dummies, as is the count of splashes. They stand 0.4 apart, near enough for a
  // strike on one to splash the other.
  EXPECT_EQ(strikes, 6);
  EXPECT_EQ(splashes, 6);
}

TEST_F(HeroYuriTest, AVolleySendsFiveFoxFiresAtTheEnemiesNearHer) {
  BaseHero& yuri = AddYuri(1);
  BaseEnemy& dummy = AddDummy({0, 0});
  const int& hits = CountHits(dummy);
  yuri.SetTarget(&dummy);
  ASSERT_TRUE(CastAuto(yuri, 1));
  RunFor(3);
  EXPECT_EQ(hits, 5);
}

TEST_F(HeroYuriTest, TheDashEndsHalfAUnitBeyondItsTargetAndHitsWhatItPasses) {
  BaseHero& yuri = AddYuri(21);
  BaseEnemy& passed = AddDummy({0, 0});
  BaseEnemy& far = AddDummy({3.5f, 0});
  const int& hits = CountHits(passed);
  yuri.SetTarget(&far);
  ASSERT_TRUE(CastAuto(yuri, 2));
  EXPECT_FALSE(yuri.isTargetable());
  RunFor(1.5f);
  EXPECT_TRUE(yuri.isTargetable());
  // From -2 she passes the dummy at 0 and stops half a unit behind the one at 3.5, so near 4.
  EXPECT_NEAR(yuri.Position().x, far.Position().x + 0.5f, 0.05f);
  EXPECT_GE(hits, 1);
}

TEST_F(HeroYuriTest, AfterABlinkSheBlocksEveryBlockableHitForASecond) {
  BaseHero& yuri = AddYuri(61);
  BaseEnemy& dummy = AddDummy({2, 0});
  const float x = yuri.Position().x;
  ASSERT_TRUE(CastByDrag(yuri, 3, {-1, 0}));
  ASSERT_TRUE(RunUntil([&] { return yuri.state != BattleState::Skill; }, 3));
  EXPECT_LT(yuri.Position().x, x - 1);
  yuri.TakeAttack(dummy.GetBasicAttackData(0.01f));
  EXPECT_EQ(yuri.totalDamageTaken, 0);
  // The same hit made unblockable does hurt her, which shows that the zero above came from
  // blocking and not from a harmless hit.
  yuri.TakeAttack(dummy.GetBasicAttackData(0.01f).Unblockable());
  EXPECT_GT(yuri.totalDamageTaken, 0);
  const float taken = yuri.totalDamageTaken;
  // Longer than the second of blocking, so the first kind of hit now gets through and raises the
  // total above what was noted.
  RunFor(1.2f);
  yuri.TakeAttack(dummy.GetBasicAttackData(0.01f));
  EXPECT_GT(yuri.totalDamageTaken, taken);
}

}  // namespace
}  // namespace qm
