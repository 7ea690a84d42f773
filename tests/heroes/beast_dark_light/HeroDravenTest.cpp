/*
 * Tests Draven's axe flight, the illusion he summons, his rage and his multi-strike skill. The
 * illusion is a separate ally unit, which the tests find by searching his allies, so its arrival
 * and end are seen through IllusionOf. He cannot be targeted while in flight, and the tests use
 * isTargetable beside the Skill state to tell when a move has begun or is truly over.
 */
#include "heroes/beast_dark_light/HeroDraven.h"
#include "heroes/beast_dark_light/HeroDravenIllusion.h"

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroDravenTest : public BattleTest {
 protected:
  HeroDraven& AddDraven(int level, Vec2 at = {-2, 0}) {
    // He is created under HeroID::Pain; the typed AddHero gives him back as a HeroDraven.
    return AddHero<HeroDraven>(HeroID::Pain, {.level = level, .at = at, .isIdle = true});
  }

  /// His clone, once it is on the field.
  static HeroDravenIllusion* IllusionOf(const HeroDraven& draven) {
    for (BaseUnit* ally : draven.GetAllies()) {
      // An inactive illusion is passed over, so null means that none is on the field, even if its
      // object is still among the allies.
      if (auto* illusion = dynamic_cast<HeroDravenIllusion*>(ally); illusion && illusion->IsActive()) return illusion;
    }
    return nullptr;
  }

  HeroDravenIllusion& Summon(HeroDraven& draven) {
    // EXPECT is used because a failing ASSERT returns without a value, which a function that
    // returns a reference does not allow.
    EXPECT_TRUE(CastByTap(draven, 1));
    // Waits until the clone can be targeted as well as found, so callers get one that has fully
    // arrived.
    EXPECT_TRUE(RunUntil([&] { return IllusionOf(draven) && IllusionOf(draven)->isTargetable(); }, 3));
    return *IllusionOf(draven);
  }
};

TEST_F(HeroDravenTest, TheIllusionCostsATenthOfHisHpAndHasHalfHisBaseAttackAndHp) {
  HeroDraven& draven = AddDraven(100);
  AddDummy({2, 0});
  Begin();
  const float maxHp = draven.stats.maxHp;
  // Worked out anew from his hero data, apart from his live stats, because the clone's halves are
  // taken from this base. Attack speed is carried over whole.
  const Stats base = draven.heroData->CalculateStats(draven.battleData.rarity, draven.battleData.level, {});
  HeroDravenIllusion& illusion = Summon(draven);
  EXPECT_FLOAT_EQ(draven.hp, 0.9f * maxHp);
  EXPECT_FLOAT_EQ(illusion.stats.attack, 0.5f * base.attack);
  EXPECT_FLOAT_EQ(illusion.stats.maxHp, 0.5f * base.maxHp);
  EXPECT_EQ(illusion.stats.attackPerSecond, base.attackPerSecond);
  EXPECT_FALSE(CastByTap(draven, 1)) << "One clone at a time.";
  EXPECT_TRUE(illusion.isImmuneCC());
}

TEST_F(HeroDravenTest, DamageTakenDuringTheSummonLeavesHimOneHpAfterThePrice) {
  HeroDraven& draven = AddDraven(100);
  BaseEnemy& dummy = AddDummy({2, 0});
  Begin();
  ASSERT_TRUE(CastByTap(draven, 1));
  // Dealt after the cast has begun. He keeps 5% of his max hp, and the price is 10% of it, so
  // paying in full would kill him; he is held at 1 hp instead. A tenth of his current hp would
  // have left 4.5%.
  draven.TakeDamage({.attacker = &dummy, .damage = 0.95f * draven.stats.maxHp});
  ASSERT_TRUE(RunUntil([&] { return IllusionOf(draven) != nullptr; }, 3));
  EXPECT_EQ(draven.hp, 1);
  EXPECT_FALSE(draven.isDead());
}

TEST_F(HeroDravenTest, TheIllusionVanishesWhenItsTimeIsUpButNotWhileHeIsPaused) {
  HeroDraven& draven = AddDraven(41);  // Its second level: 7 s.
  AddDummy({2, 0});
  Summon(draven);
  draven.Pause();
  // Past the clone's 7 s, so it would be gone if its time ran on during the pause.
  RunFor(8);
  EXPECT_NE(IllusionOf(draven), nullptr);
  draven.Resume();
  EXPECT_TRUE(RunUntil([&] { return IllusionOf(draven) == nullptr; }, 8));
}

TEST_F(HeroDravenTest, TheIllusionWalksBackToHimFacingHim) {
  HeroDraven& draven = AddDraven(100, {-4, 0});
  HeroDravenIllusion& illusion = Summon(draven);
  // Six units to his right, far enough to make the clone turn back. It stops within 2.5 units of
  // him, not on top of him.
  illusion.SetPosition(draven.Position() + Vec2(6, 0));
  ASSERT_TRUE(RunUntil([&] { return illusion.isFollowingMainHero; }, 2));
  RunFor(0.2f);
  EXPECT_FALSE(illusion.isFacingRight()) << "It walks left, and looks the way it walks.";
  EXPECT_TRUE(RunUntil([&] { return !illusion.isFollowingMainHero; }, 6));
  EXPECT_LT(std::abs(illusion.Position().x - draven.Position().x), 2.5f);
}

TEST_F(HeroDravenTest, TheAxeHitsWhatItCrossesAndItsLastBlowWeakensOnlyAtTheTopLevel) {
  for (const int level : {100, 240}) {
    OpenField();
    HeroDraven& draven = AddDraven(level, {-3, 0});
    BaseEnemy& crossed = AddDummy({-1, 0});
    BaseEnemy& atPoint = AddDummy({2, 0});
    // Taken before the cast, since the last blow may lower it.
    const float def = atPoint.stats.def;
    ASSERT_TRUE(CastByDrag(draven, 0, {1, 0}));
    // Both conditions are needed: the Skill state must be over and he must be targetable again, or
    // his position could be read too early.
    ASSERT_TRUE(RunUntil([&] { return draven.state != BattleState::Skill && draven.isTargetable(); }, 4));
    EXPECT_GT(crossed.totalDamageTaken, 0);
    EXPECT_GT(atPoint.totalDamageTaken, 0);
    EXPECT_NEAR(Distance(draven.Position(), At({2, 0})), 1, 0.05f) << "He lands short of the point.";
    EXPECT_EQ(atPoint.stats.def < def, level == 240) << level;
  }
}

TEST_F(HeroDravenTest, ADravenWhoDiesInFlightLandsNoBlowAndFallsWhereHeStood) {
  HeroDraven& draven = AddDraven(240, {-3, 0});
  BaseEnemy& atPoint = AddDummy({2, 0});
  int hits = 0;
  atPoint.onTakeDamage.Connect(&atPoint, [&](int, BaseUnit*, AttackType, float) { ++hits; });
  ASSERT_TRUE(CastByDrag(draven, 0, {1, 0}));
  const Vec2 start = draven.Position();
  // Losing targetability marks the start of the flight, so the death 0.3 s later falls in the
  // middle of it.
  ASSERT_TRUE(RunUntil([&] { return !draven.isTargetable(); }, 1));
  RunFor(0.3f);
  draven.Die();
  RunFor(2);
  EXPECT_LE(hits, 1) << "The axe may pass it, but no final blow follows.";
  // Compared exactly with the spot noted before the flight: his death leaves him there, not at
  // some point along the way.
  EXPECT_EQ(draven.Position(), start);
  EXPECT_FALSE(draven.IsActive());
}

TEST_F(HeroDravenTest, RagingHeDodgesBasicAttacksAndHisAxesPierce) {
  HeroDraven& draven = AddDraven(240, {-3, 0});
  BaseEnemy& near = AddDummy({0, 0});
  BaseEnemy& behind = AddDummy({0.8f, 0});
  Begin();
  ASSERT_TRUE(CastByTap(draven, 2));
  ASSERT_TRUE(RunUntil([&] { return draven.isRage; }, 2));
  // Ten attacks in a row, so that a mere chance to dodge would hardly pass.
  for (int i = 0; i < 10; ++i) draven.TakeAttack(near.GetBasicAttackData());
  EXPECT_EQ(draven.totalDamageTaken, 0);
  draven.TakeAttack(near.SkillHit(1));
  EXPECT_GT(draven.totalDamageTaken, 0) << "Skills still hit.";
  draven.SetTarget(&near);
  // He was placed idle, so his attack is started by hand. The enemy behind stands 0.8 past his
  // target on the same line and is hurt only if the axe goes through.
  draven.ChangeState(BattleState::Attack);
  EXPECT_TRUE(RunUntil([&] { return behind.totalDamageTaken > 0; }, 3));
  EXPECT_TRUE(RunUntil([&] { return !draven.isRage; }, 6));
}

TEST_F(HeroDravenTest, WithOneEnemyAroundEveryStrikeLandsOnIt) {
  HeroDraven& draven = AddDraven(240, {-1, 0});
  BaseEnemy& dummy = AddDummy({1, 0});
  int strikes = 0;
  dummy.onTakeDamage.Connect(&dummy, [&](int, BaseUnit* attacker, AttackType type, float) {
    // Counts only Skill hits dealt by Draven himself, which keeps basic attacks and other
    // attackers out of the six.
    strikes += attacker == &draven && type == AttackType::Skill;
  });
  ASSERT_TRUE(CastByTap(draven, 3));
  EXPECT_TRUE(RunUntil([&] { return draven.state != BattleState::Skill && draven.isTargetable(); }, 6));
  EXPECT_EQ(strikes, 6);
}

}  // namespace
}  // namespace qm
