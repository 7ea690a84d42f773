#include "battle/core/presentation/FxController.h"

#include "battle/core/PoolingController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/CombatText.h"
#include "battle/core/presentation/HealthBar.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class FxControllerTest : public BattleTest {
 protected:
  BaseFx* Spawn() { return FxController::Instance().SpawnFx(twoSeconds, {0, 0}); }

  const Prefab twoSeconds = Prefab::Define("Test/fx", R"(<node component="BaseFx" lifeTime="2"/>)");
};

TEST_F(FxControllerTest, OneEffectShowsAtMostTwentyOneTimes) {
  OpenField();
  for (int count = 0; count < 21; ++count) ASSERT_NE(Spawn(), nullptr);
  EXPECT_EQ(Spawn(), nullptr);
  RunFor(2.1f);
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(FxControllerTest, AnEarlierUseDoesNotEndALaterOneButStillCallsBack) {
  OpenField();
  BaseFx* fx = Spawn();
  bool wasCalled = false;
  fx->DelayDeactive(1.5f, false, {fx, [&] { wasCalled = true; }});
  RunFor(1);
  fx->Deactive();
  ASSERT_EQ(Spawn(), fx);
  RunFor(1.5f);
  EXPECT_TRUE(fx->IsActive());
  EXPECT_TRUE(wasCalled);
  EXPECT_EQ(PoolingController::Instance().GetActiveInstances(fx->idFx), 1);
  RunFor(0.6f);
  EXPECT_FALSE(fx->IsActive());
}

TEST_F(FxControllerTest, EffectsThatWentWithTheirSceneNoLongerCount) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  for (int count = 0; count < 21; ++count) hero.AttachFx(twoSeconds);
  OpenField();
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(FxControllerTest, ATextIsPooledOnceHoweverManyScenesLoad) {
  OpenField();
  FxController::Instance().ShowHeal({0, 0}, 50.9f);
  OpenField();
  OpenField();
  EXPECT_EQ(PoolingController::Instance().poolTextDamage.Count(), 1);
}

TEST_F(FxControllerTest, OnlyAHeavyBlowLeavesATrailOnTheHealthBar) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  Begin();
  HealthBar& bar = *hero.hpBar;
  hero.SetHp(0.9f * hero.stats.maxHp);
  EXPECT_EQ(bar.visual, bar.hp);
  hero.SetHp(0.3f * hero.stats.maxHp);
  RunFor(0.5f);
  EXPECT_NEAR(bar.visual, 0.9f * bar.maxSizeBar - 0.15f, 0.01f);
  hero.SetHp(0.8f * hero.stats.maxHp);
  EXPECT_EQ(bar.visual, bar.hp);
}

TEST_F(FxControllerTest, APausedHealthBarComesBackOnlyWithItsResume) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  Begin();
  HealthBar& bar = *hero.hpBar;
  hero.SetHp(0.9f * hero.stats.maxHp);
  ASSERT_TRUE(bar.IsActive());
  hero.ActiveHpAndCollider(false);
  hero.SetHp(0.8f * hero.stats.maxHp);
  hero.AdjustEnergy(10, false);
  EXPECT_FALSE(bar.IsActive());
  EXPECT_NEAR(bar.hp, 0.8f * bar.maxSizeBar, 0.001f);
  hero.ActiveHpAndCollider(true);
  EXPECT_TRUE(bar.IsActive());
}

}  // namespace
}  // namespace qm
