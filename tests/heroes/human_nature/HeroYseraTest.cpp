/*
 * Tests a hero who dances out and back, lays a circle of thorns, grows stronger when wounded and
 * survives one fatal blow. The hero level passed to AddYsera decides which of these she has. A
 * test casts by drag where the direction matters and by CastAuto, after setting her target, where
 * it does not. Expected ranges, durations and amounts are mostly read from her skill data, so
 * these tests follow when the data is balanced anew.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// Skill levels by hero level: the dance blocks from 81 on, the undying comes at 61.
constexpr int kFirstLevel = 1;
constexpr int kBlockingDance = 81;
constexpr int kUndying = 61;

class HeroYseraTest : public BattleTest {
 protected:
  BaseHero& AddYsera(int level) { return AddHero(HeroID::Ysera, {.level = level, .at = Vec2(-2, 0), .isIdle = true}); }

  // Asks the unit how it would answer a blow of 1 damage instead of dealing one, so that her hp
  // plays no part in the check.
  static bool IsBlocking(BaseUnit& unit, bool isBlockable = true) {
    return unit.IsBlockingDamage({.damage = 1, .isBlockable = isBlockable});
  }
};

TEST_F(HeroYseraTest, ASecondDanceHitsNoMoreOftenThanTheFirst) {
  BaseHero& ysera = AddYsera(kFirstLevel);
  const int& hits = CountHits(AddDummy({0, 0}));
  ASSERT_TRUE(CastByDrag(ysera, 0, {1, 0}));
  RunFor(4);
  const int firstDance = hits;
  // Without this floor, a dance that hit nothing would let the comparison below pass with 0
  // against 0.
  ASSERT_GT(firstDance, 2);
  ASSERT_TRUE(CastByDrag(ysera, 0, {1, 0}));
  RunFor(4);
  // The counter runs on through both dances, so the first one's hits are taken off. With 6 hits
  // after the first dance and 12 after the second, 6 is compared with 6.
  EXPECT_LE(hits - firstDance, firstDance);
}

TEST_F(HeroYseraTest, TheDanceTakesHalfASecondForEachUnitOfItsRange) {
  BaseHero& ysera = AddYsera(kFirstLevel);
  AddDummy({0, 2});
  const Vec2 start = ysera.Position();
  const float range = ysera.heroData->skills[0]->range;  // 3.5 units: out in 0.875 s, back in as long.
  ASSERT_TRUE(CastByDrag(ysera, 0, {1, 0}));
  RunFor(range * 0.25f);
  EXPECT_NEAR(ysera.Position().x, start.x + range, 0.25f);
  // A tenth of a second more than the way back needs, so that she has arrived when her place is
  // compared.
  RunFor(range * 0.25f + 0.1f);
  EXPECT_NEAR(Distance(ysera.Position(), start), 0, 0.25f);
}

TEST_F(HeroYseraTest, AtFirstTheDanceOnlyMakesHerUnstoppable) {
  BaseHero& ysera = AddYsera(kFirstLevel);
  AddDummy({0, 0});
  ASSERT_TRUE(CastByDrag(ysera, 0, {1, 0}));
  RunFor(0.3f);
  EXPECT_TRUE(ysera.isImmuneCC());
  EXPECT_FALSE(IsBlocking(ysera));
  ASSERT_TRUE(RunUntil([&] { return ysera.state != BattleState::Skill; }, 4));
  EXPECT_FALSE(ysera.isImmuneCC());
}

TEST_F(HeroYseraTest, LaterSheBlocksEveryBlockableBlowWhileSheDancesAndForAWhileAfter) {
  BaseHero& ysera = AddYsera(kBlockingDance);
  AddDummy({0, 0});
  ASSERT_TRUE(CastByDrag(ysera, 0, {1, 0}));
  RunFor(0.3f);
  EXPECT_TRUE(IsBlocking(ysera));
  EXPECT_FALSE(IsBlocking(ysera, /*isBlockable=*/false));
  ASSERT_TRUE(RunUntil([&] { return ysera.state != BattleState::Skill; }, 4));
  EXPECT_TRUE(IsBlocking(ysera));
  EXPECT_FALSE(CastByDrag(ysera, 1, {0, 0}));  // Nor may she cast again until it is over.
  const float afterBlock = ysera.heroData->skills[0]->duration;
  // Half a second of slack beyond the duration in her data. The wait ends early once she stops
  // blocking.
  EXPECT_TRUE(RunUntil([&] { return !IsBlocking(ysera); }, afterBlock + 0.5f));
  EXPECT_FALSE(ysera.isImmuneCC());
}

TEST_F(HeroYseraTest, TheSwordKnocksBackWhatItPasses) {
  BaseHero& ysera = AddYsera(kFirstLevel);
  BaseEnemy& near = AddDummy({-1, 0});
  BaseEnemy& far = AddDummy({3.5f, 0});
  const float start = far.Position().x;
  // The near dummy gives the automatic cast its direction. The far one, 5.5 units from her on the
  // same line, is the one measured, so the push must come from something that flies on past the
  // target.
  ysera.SetTarget(&near);
  ASSERT_TRUE(CastAuto(ysera, 0));
  EXPECT_TRUE(RunUntil([&] { return far.Position().x > start + 0.5f; }, 4));
}

TEST_F(HeroYseraTest, TheCircleOfThornsMakesEnemiesInsideTakeMoreDamageWhileItLasts) {
  BaseHero& ysera = AddYsera(kFirstLevel);
  BaseEnemy& dummy = AddDummy({-1, 0});
  ysera.SetTarget(&dummy);
  ASSERT_TRUE(CastAuto(ysera, 1));
  RunFor(0.2f);
  EXPECT_NEAR(dummy.stats.damageTakenAmplify, ysera.heroData->skills[1]->GetValue(1), 1e-4);
  const BaseSkillData& circle = *ysera.heroData->skills[1];
  // Together with the 0.2 s above, this looks 0.2 s after the duration has run out, counted from
  // the cast.
  RunFor(circle.duration);
  EXPECT_EQ(dummy.stats.damageTakenAmplify, 0);
  // The text is built from the data: a duration of 4 must appear as "4 s" and one of 2.5 as "2.5
  // s".
  EXPECT_NE(circle.GetDescription(1).find(fmt::format("{:g} s", circle.duration)), std::string::npos)
      << "Its first text names how long it lasts.";
}

TEST_F(HeroYseraTest, HerWoundsRaiseHerAttackUpToTheCap) {
  BaseHero& ysera = AddYsera(21);
  Begin();
  const float whole = ysera.stats.attack;
  // The stats have to be reloaded after the hp is set, so that the attack read here belongs to the
  // new share of hp.
  const auto attackAt = [&](float share) {
    ysera.SetHp(ysera.GetMaxHp() * share);
    ysera.ReloadStats();
    return ysera.stats.attack;
  };
  EXPECT_GT(attackAt(0.9f), whole);
  EXPECT_GT(attackAt(0.7f), attackAt(0.9f));
  // She lacks 90 % of her hp in the one case and 40 % in the other. Both are past 35 %, so the
  // bonus is the same.
  EXPECT_FLOAT_EQ(attackAt(0.1f), attackAt(0.6f));  // The cap of 35 % is reached at 65 % hp.
}

TEST_F(HeroYseraTest, TheUndyingSavesHerOnceEvenFromAnUnblockableBlow) {
  BaseHero& ysera = AddYsera(kUndying);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  // Unblockable, so that blocking cannot be what saves her. Ten times her full hp leaves no doubt
  // that the blow is fatal.
  const TakeDamageData fatal{.attacker = &dummy, .damage = ysera.GetMaxHp() * 10, .isBlockable = false};
  ysera.TakeDamage(fatal);
  EXPECT_FALSE(ysera.isDead());
  EXPECT_EQ(ysera.hp, 1);
  EXPECT_TRUE(IsBlocking(ysera));
  EXPECT_FALSE(IsBlocking(ysera, /*isBlockable=*/false));
  // The very same blow again: her guard after the rescue stops blockable damage, and the rescue
  // does not come twice.
  ysera.TakeDamage(fatal);
  EXPECT_TRUE(ysera.isDead());
}

}  // namespace
}  // namespace qm
