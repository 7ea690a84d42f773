/*
 * Follows a thrown cyclone, a bouncing basic attack, a boomerang and a howl through their hits and
 * side effects. Hits are captured either as a count or, where their strength matters, as a list of
 * damages that a signal handler fills while time runs. Such handlers must be connected before the
 * cast or attack, or the first hits would be missed.
 */
#include <list>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroMilenyaTest : public BattleTest {
 protected:
  // The crit rate is lowered by 1 so that a random crit cannot upset the comparisons between hits.
  BaseHero& AddMilenya(int level, bool isIdle = true) {
    return AddHero(
        HeroID::Milenya,
        {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  const std::vector<float>& RecordHits(BaseUnit& unit) {
    std::vector<float>& hits = records.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&hits](int, BaseUnit*, AttackType, float damage) { hits.push_back(damage); });
    return hits;
  }

 private:
  // A list keeps its elements in place as it grows. The handlers and the callers hold references
  // to them, which a vector would invalidate when a second unit is recorded.
  std::list<std::vector<float>> records;
};

TEST_F(HeroMilenyaTest, DyingWhileHerCycloneFliesKeepsHerDownWhenItLands) {
  BaseHero& milenya = AddMilenya(1);
  AddDummy({2, 0});
  ASSERT_TRUE(CastByDrag(milenya, 0, {1, 0}));
  // Being untargetable marks the flight, so her death falls in the middle of it and not before the
  // throw.
  ASSERT_TRUE(RunUntil([&] { return !milenya.isTargetable(); }, 2));
  milenya.Die();
  // Her body stays out of reach of every query, and she leaves the field as the dead do.
  EXPECT_FALSE(RunUntil([&] { return milenya.bodyCollider->IsActiveSelf(); }, 1.5f));
  EXPECT_TRUE(RunUntil([&] { return !milenya.IsActive(); }, 3));
}

TEST_F(HeroMilenyaTest, TheCycloneHitsTheWeakestHardestAndComesBackToHer) {
  BaseHero& milenya = AddMilenya(1);
  BaseEnemy& passed = AddDummy({0, 0});
  BaseEnemy& weakest = AddDummy({1.5f, 0});
  Begin();
  // Halving its hp after the battle has begun is what makes this dummy the weakest of the two.
  weakest.SetHp(weakest.GetMaxHp() / 2);
  const std::vector<float>& hitsPassed = RecordHits(passed);
  const std::vector<float>& hitsWeakest = RecordHits(weakest);
  ASSERT_TRUE(CastAuto(milenya, 0));
  RunFor(2.5f);
  ASSERT_EQ(hitsPassed.size(), 1U);
  ASSERT_EQ(hitsWeakest.size(), 1U);
  EXPECT_GT(hitsWeakest[0], hitsPassed[0]);
  EXPECT_TRUE(milenya.isTargetable());
  EXPECT_NE(milenya.state, BattleState::Skill);
}

TEST_F(HeroMilenyaTest, AlonePreyIsHitAgainOnEverySecondBounceAndWeakerEachTime) {
  // She is not idle here, because the hits have to come from her own basic attack.
  BaseHero& milenya = AddMilenya(201, false);
  const std::vector<float>& hits = RecordHits(AddDummy({0, 0}));
  int shots = 0;
  milenya.onNormalAttack.Connect(&milenya, [&shots](int) { ++shots; });
  ASSERT_TRUE(RunUntil([&] { return hits.size() == 3; }, 5));
  // One shot by the time of the third hit means that all three came from the same projectile.
  EXPECT_EQ(shots, 1);
  EXPECT_GT(hits[0], hits[1]);
  EXPECT_GT(hits[1], hits[2]);
}

TEST_F(HeroMilenyaTest, TheBoomerangHitsOnItsWayOutAndBack) {
  BaseHero& milenya = AddMilenya(1);
  const int& hits = CountHits(AddDummy({0, 0}));
  ASSERT_TRUE(CastByDrag(milenya, 1, {1, 0}));
  RunFor(4);
  EXPECT_EQ(hits, 2);
}

TEST_F(HeroMilenyaTest, TheHowlQuickensEveryAllyAndLetsNatureAlliesLeech) {
  BaseHero& milenya = AddMilenya(141);
  BaseHero& human = AddHero(HeroID::Guardman, {.at = Vec2(-3, 1), .isIdle = true});
  const float speed = human.stats.attackPerSecond;
  milenya.SetTarget(&AddDummy({2, 0}));
  ASSERT_TRUE(CastAuto(milenya, 3));
  RunFor(1.2f);
  EXPECT_GT(human.stats.attackPerSecond, speed);
  EXPECT_GT(milenya.stats.leechAll, 0);
  EXPECT_EQ(human.stats.leechAll, 0);
}

}  // namespace
}  // namespace qm
