/*
 * Lets bosses cast one chosen skill at two heroes who stand still in a row, and counts the hits.
 * AddStandingHero and AddBoss fix the scene, so positions and numbers of hits repeat from run to
 * run. The casts are triggered by the tests, and the end of a skill is seen by the boss leaving
 * the Skill state.
 */
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// A boss and heroes who only stand there, on one row in front of it.
class BossFacingARowTest : public BattleTest {
 protected:
  BaseHero& AddStandingHero(Vec2 at) {
    return AddHero(HeroID::Kenji,
                   {.level = 100, .at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}});
  }

  BaseBoss& AddBoss(int id) { return AddEnemy<BaseBoss>(static_cast<EnemyID>(id), {.level = 30, .at = Vec2{0.6f, 0}}); }
};

class ThrowingBossTest : public BossFacingARowTest, public testing::WithParamInterface<int> {};

TEST_P(ThrowingBossTest, TheThrowFliesWhereTheFarthestEnemyStoodAsItBegan) {
  BaseHero& near = AddStandingHero({-1.5f, 0});
  BaseHero& far = AddStandingHero({-3, 0});
  BaseBoss& boss = AddBoss(GetParam());
  RunFor(0.2f);
  // Kept as a reference: the counter goes on rising after this line, while a copy would stay at
  // its present value.
  const int& nearHits = CountHits(near);
  const int& farHits = CountHits(far);
  boss.CastSkill(0);
  // Moves off the row only after the cast has begun. A throw that aimed later, or followed its
  // target, would hit.
  far.SetPosition(far.Position() + Vec2{0, 2.5f});
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }));
  // Shows that the throw did fly along the row, so that missing the other hero means something.
  EXPECT_GT(nearHits, 0);
  // Leaves time for whatever is still in flight after the skill itself has ended.
  RunFor(2);
  EXPECT_EQ(farHits, 0);
}

INSTANTIATE_TEST_SUITE_P(SpearAndBag, ThrowingBossTest, testing::Values(1060, 1083), testing::PrintToStringParamName());

struct HitsOfASkill {
  int boss;
  int skill;
  /// Landed on the two heroes together, from the cast until the skill ends.
  int hits;
};

class HitCountTest : public BossFacingARowTest, public testing::WithParamInterface<HitsOfASkill> {};

TEST_P(HitCountTest, TheSkillLandsItsNumberOfHits) {
  const HitsOfASkill& param = GetParam();
  BaseHero& near = AddStandingHero({-1.5f, 0});
  BaseHero& far = AddStandingHero({-3, 0});
  BaseBoss& boss = AddBoss(param.boss);
  RunFor(0.2f);
  // Counting starts just before the cast, so nothing that landed earlier is included.
  const int& nearHits = CountHits(near);
  const int& farHits = CountHits(far);
  boss.CastSkill(param.skill);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }));
  // Read as soon as the skill ends, so a hit that landed later would not be part of the sum.
  EXPECT_EQ(nearHits + farHits, param.hits);
}

// Each name joins boss and skill, as in 1061_0 and 1061_2: the boss alone would give two cases the
// same name, which the test library does not accept.
INSTANTIATE_TEST_SUITE_P(
    Bosses, HitCountTest,
    testing::Values(HitsOfASkill{.boss = 1060, .skill = 1, .hits = 6},    // four beats: one opens, three reach both
                    HitsOfASkill{.boss = 1083, .skill = 2, .hits = 8},    // the dog's burst
                    HitsOfASkill{.boss = 1061, .skill = 0, .hits = 3},    // the cactus's dash
                    HitsOfASkill{.boss = 1061, .skill = 2, .hits = 24}),  // the barrage, 12 each
    [](const auto& info) { return std::to_string(info.param.boss) + "_" + std::to_string(info.param.skill); });

}  // namespace
}  // namespace qm
