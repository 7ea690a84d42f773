/*
 * Tests a sniping shot, falling shrapnel and a passive that strengthens basic attacks, mostly by
 * comparing hero levels on either side of an upgrade. Where several levels are compared, each pass
 * opens the field again before adding units. Enemies are wounded after Begin and before the cast,
 * and damage is then measured from that point.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroOrdoTest : public BattleTest {
 protected:
  BaseHero& AddOrdo(int level) {
    // Random crits are taken away, so a jump in damage can be put down to the skill's own rule.
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero(HeroID::Ordo, {.level = level, .at = Vec2(-3, 0), .isIdle = true, .modifiers = noCrits});
  }

  /// Takes the unit down to that share of its hp.
  static void WoundTo(BaseUnit& unit, float share) {
    // A share of 0.26 deals 74 % of the maximum hp. It counts towards totalDamageTaken, so tests
    // must allow for it when they look for the shot's damage.
    unit.TakeDamage({.damage = unit.GetMaxHp() * (1 - share)}, false, false);
  }
};

TEST_F(HeroOrdoTest, TheShotPicksTheWeakestEnemyAnywhereRatherThanHisTarget) {
  BaseHero& ordo = AddOrdo(1);
  BaseEnemy& near = AddDummy({-2, 0});
  BaseEnemy& far = AddDummy({8, 2});
  Begin();
  WoundTo(far, 0.5f);
  ordo.FindNextTarget();
  // The near enemy is his target, 1 unit away, while the wounded one is 11 units to his right. The
  // shot therefore has to choose for itself.
  ASSERT_EQ(ordo.target, &near);
  ASSERT_TRUE(CastAuto(ordo, 0));
  ASSERT_TRUE(RunUntil([&] { return far.totalDamageTaken > far.GetMaxHp() * 0.5f; }, 3));
  EXPECT_EQ(near.totalDamageTaken, 0);
}

TEST_F(HeroOrdoTest, AtItsTopLevelTheShotIsSureToCritOnlyBelowAQuarterOfHp) {
  // Hero level 121 has the shot at its third level. Exactly a quarter is not below it.
  std::vector<float> damage;
  for (const float share : {0.26f, 0.25f, 0.24f}) {
    OpenField();
    BaseHero& ordo = AddOrdo(121);
    BaseEnemy& dummy = AddDummy({0, 0});
    Begin();
    WoundTo(dummy, share);
    const float before = dummy.totalDamageTaken;
    ordo.FindNextTarget();
    ASSERT_TRUE(CastAuto(ordo, 0));
    ASSERT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > before; }, 3));
    damage.push_back(dummy.totalDamageTaken - before);
  }
  EXPECT_FLOAT_EQ(damage[1], damage[0]);
  EXPECT_GT(damage[2], damage[1] * 1.2f);
}

TEST_F(HeroOrdoTest, OnlyAKillingShotFromTheSecondLevelOnShortensItsCooldown) {
  // Hero level 60 has the shot at its first level, 61 at its second, which takes 3 s off.
  for (const auto [level, refund] : {std::pair(60, 0.f), {61, 3.f}}) {
    OpenField();
    BaseHero& ordo = AddOrdo(level);
    BaseEnemy& victim = AddEnemy(EnemyID::Jungle_1_Bee, {.at = Vec2(0, 0), .isIdle = true});
    Begin();
    ordo.FindNextTarget();
    ASSERT_TRUE(CastAuto(ordo, 0));
    const float cooldown = ordo.skillControllers[0]->GetRemainingCooldownTime();
    ASSERT_TRUE(RunUntil([&] { return victim.isDead(); }, 3));
    const float elapsed = cooldown - ordo.skillControllers[0]->GetRemainingCooldownTime();
    // The accepted range is 0 to 1.4 s without a refund and 3 to 4.4 s with one. The slack covers
    // the time the shot takes to kill, and the two ranges do not overlap.
    EXPECT_NEAR(elapsed, refund + 0.7f, 0.7f);
  }
}

TEST_F(HeroOrdoTest, ThreePiecesOfShrapnelFallHalfASecondApartAndSlowFromTheThirdLevel) {
  // Hero level 101 has the shrapnel at its third level, which slows.
  BaseHero& ordo = AddOrdo(101);
  BaseEnemy& dummy = AddDummy({0, 0});
  const int& hits = CountHits(dummy);
  Begin();
  const float speed = dummy.stats.moveSpeed;
  ordo.FindNextTarget();
  ASSERT_TRUE(CastAuto(ordo, 1));
  ASSERT_TRUE(RunUntil([&] { return hits == 1; }, 3));
  // The second piece is due 0.5 s after the first, so at 0.45 s the count must still be one. The
  // other two then fit well within the next 1.2 s.
  RunFor(0.45f);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(RunUntil([&] { return hits == 3; }, 1.2f));
  EXPECT_LT(dummy.stats.moveSpeed, speed);
  RunFor(3);
  EXPECT_EQ(hits, 3);
}

TEST_F(HeroOrdoTest, HeavyRoundsAddToTheBasicAttackAndStunOnlyFromTheirSecondLevel) {
  // The attack data is returned by value, so it stays usable after the next call opens a new
  // field.
  const auto attackAt = [&](int level) {
    OpenField();
    BaseHero& ordo = AddOrdo(level);
    Begin();
    return ordo.GetBasicAttackData(5);
  };
  const AttackData untrained = attackAt(20);
  EXPECT_EQ(untrained.damageMultiply, 1);
  EXPECT_TRUE(untrained.controls.empty());
  const AttackData first = attackAt(21);
  EXPECT_FLOAT_EQ(first.damageMultiply, 1.2f);
  EXPECT_TRUE(first.controls.empty());
  const AttackData second = attackAt(81);
  EXPECT_FLOAT_EQ(second.damageMultiply, 1.25f);
  ASSERT_EQ(Count(second.controls), 1);
  EXPECT_EQ(second.controls[0].type, CrowdControlType::Stun);
  EXPECT_FLOAT_EQ(second.controls[0].rate, 0.12f);
}

}  // namespace
}  // namespace qm
