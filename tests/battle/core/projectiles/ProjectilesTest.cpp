/*
 * Checks how bullets, homing missiles and arcs fly, whom they hit and when they end. The fixture
 * opens a duel in its constructor, so hero and foe stand ready in each test. Shoot takes an arrow
 * from the pool, and the other projectiles are built directly on bare nodes or from their
 * templates. Results are read from the units' damage totals or from counting callbacks.
 */
#include "battle/core/DuelTest.h"
#include "battle/core/PoolingController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/projectiles/HomingBullet.h"
#include "battle/core/projectiles/ParabolProjectile.h"

namespace qm {
namespace {

class ProjectilesTest : public DuelTest {
 protected:
  ProjectilesTest() { OpenDuel(); }

  BaseBullet& Shoot(BaseUnit* shooter, BaseUnit* target, bool isPiercing = false) {
    BaseBullet& bullet = *PoolingController::Instance().GetBullet(Prefab("Prefabs/Bullets/arrow"));
    bullet.Active(*shooter->firePoint, shooter, target, isPiercing);
    // A skill share of 0 leaves only the extra 10, so damage totals count hits: 30 means three.
    bullet.SetAttackData(shooter->SkillHit(0).WithExtraDamage(10));
    return bullet;
  }
};

TEST_F(ProjectilesTest, ABulletStopsAtTheFirstEnemyUnlessItPierces) {
  BaseEnemy& behind = AddIdleFoe({1.1f, 0});
  const BaseBullet& plain = Shoot(hero, foe);
  RunFor(0.3f);
  EXPECT_FALSE(plain.IsActive());
  EXPECT_EQ(foe->totalDamageTaken + behind.totalDamageTaken, 10);

  const BaseBullet& piercing = Shoot(hero, nullptr, true);
  // It had no target to stop at, yet must still end by itself after passing through both enemies
  // for 20 more.
  EXPECT_TRUE(RunUntil([&] { return !piercing.IsActive(); }));
  EXPECT_EQ(foe->totalDamageTaken + behind.totalDamageTaken, 30);
}

TEST_F(ProjectilesTest, ACharmedShootersBulletHitsOnlyItsOwnSide) {
  BaseEnemy& comrade = AddIdleFoe({-2, 0});
  // Five seconds of charm outlast the flight, so the arrow lands while its shooter is still
  // charmed.
  foe->crowdController->TakeCC({hero, CrowdControlType::Charm, 5});
  Shoot(foe, &comrade);
  RunFor(0.5f);
  EXPECT_EQ(hero->totalDamageTaken + foe->totalDamageTaken, 0);
  EXPECT_EQ(comrade.totalDamageTaken, 10);
}

TEST_F(ProjectilesTest, AMissileTurnsRoundToItsTargetOrFadesAway) {
  auto& missile = Node::Create("missile").Add<HomingBullet>();
  int hits = 0;
  missile.Init(hero, {hero, [&](BaseUnit&) { ++hits; }});
  // Hits add up over both rounds: the near target brings the first, and the one 200 units away
  // must add none.
  for (const auto [x, expected] : {std::pair(4.f, 1), {200.f, 1}}) {
    foe->SetPosition(At({x, 0}));
    missile.SetTarget(foe);
    // Points it away from the target, so a straight flight would miss.
    missile.GetNode().SetRotation(120);
    missile.ShowAt(hero->Position());
    RunFor(3.1f);
    EXPECT_FALSE(missile.IsActive());
    EXPECT_EQ(hits, expected);
  }
}

TEST_F(ProjectilesTest, AnArcTakesItsTimeByDistance) {
  auto& bomb = Node::Create("bomb").Add<ParabolProjectile>();
  int landings = 0;
  bomb.Active(hero, {0, 0}, {5, 0}, {hero, [&] { ++landings; }});
  // Five units at 0.3 s each take 1.5 s; halfway the bomb is at x 2.5 and at its full height of
  // 1.2.
  RunFor(0.75f);
  EXPECT_NEAR(Distance(bomb.Position(), {2.5f, 1.2f}), 0, 0.1);
  RunFor(0.8f);
  bomb.Active(hero, {0, 0}, {1, 0}, {hero, [&] { ++landings; }});
  // The second flight would land after 0.3 s. Ended early, it must not report a landing.
  bomb.Deactive();
  RunFor(1);
  EXPECT_EQ(landings, 1);
}

TEST_F(ProjectilesTest, TheSharedTemplatesKeepTheClassesFlight) {
  auto& bullet = Prefab("Prefabs/Bullets/bullet").Instantiate<BaseBullet>();
  EXPECT_EQ(bullet.moveSpeed, 20);
  auto& arrow = Prefab("Prefabs/Bullets/lobbed-arrow").Instantiate<ParabolProjectile>();
  EXPECT_FLOAT_EQ(arrow.height, 1.2f);
  EXPECT_FLOAT_EQ(arrow.durationToMovePerUnit, 0.3f);
}

}  // namespace
}  // namespace qm
