/*
 * Casts boss skills by index at idle heroes standing in a row and counts what hits them until the
 * boss leaves the Skill state. The throw is tried with two enemy ids, the slash count with one,
 * and both share the same field setup.
 */
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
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
  const int& nearHits = CountHits(near);
  const int& farHits = CountHits(far);
  boss.CastSkill(0);
  // The cast has already begun when the far hero moves by 2.5, so a throw that followed him
  // instead of the remembered spot would still hit.
  far.SetPosition(far.Position() + Vec2{0, 2.5f});
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }));
  EXPECT_GT(nearHits, 0);
  // Two more seconds let a throw still in the air come down before zero hits is believed.
  RunFor(2);
  EXPECT_EQ(farHits, 0);
}

INSTANTIATE_TEST_SUITE_P(SpearAndBag, ThrowingBossTest, testing::Values(1060, 1083), testing::PrintToStringParamName());

TEST_F(BossFacingARowTest, TheCamelsFourSlashEventsLandThreeSlashes) {
  BaseHero& near = AddStandingHero({-0.8f, 0});
  BaseBoss& camel = AddBoss(1060);
  RunFor(0.2f);
  const int& hits = CountHits(near);
  camel.CastSkill(1);
  ASSERT_TRUE(RunUntil([&] { return camel.state != BattleState::Skill; }));
  EXPECT_EQ(hits, 3);
}

}  // namespace
}  // namespace qm
