/*
 * Checks that a blow is refused at 3 units by tap and by automatic cast, then lands at 1 unit and
 * slows the victim's attacks.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using HeroKrisTest = BattleTest;

TEST_F(HeroKrisTest, TheBlowNeedsATargetInReachAndSlowsItWithoutPoison) {
  BaseHero& kris = AddHero(HeroID::Kris, {.at = Vec2(0, 0), .isIdle = true});
  BaseEnemy& dummy = AddDummy({3, 0});
  const float speed = dummy.stats.attackPerSecond;
  kris.SetTarget(&dummy);
  EXPECT_FALSE(CastByTap(kris, 0));
  EXPECT_FALSE(CastAuto(kris, 0));

  dummy.SetPosition(At({1, 0}));
  ASSERT_TRUE(CastByTap(kris, 0));
  RunFor(1);
  const float blow = dummy.totalDamageTaken;
  EXPECT_GT(blow, 0);
  EXPECT_LT(dummy.stats.attackPerSecond, speed);
  // Damage that stays the same for two more seconds rules out a lingering effect from the blow,
  // although the basic attack does carry Poison.
  RunFor(2);
  EXPECT_EQ(dummy.totalDamageTaken, blow);
  EXPECT_EQ(kris.GetBasicAttackData().dots.at(0).type, DamageOverTimeType::Poison);
}

}  // namespace
}  // namespace qm
