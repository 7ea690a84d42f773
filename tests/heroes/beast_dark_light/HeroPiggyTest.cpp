/*
 * Checks Piggy's spin, his healing strike and his hide at the start of battle. The tests work
 * through the plain BaseHero interface, and the spin's effect and hit area are looked up by node
 * name in his scene tree. CountHits gives a live counter, so a test copies it to a local before a
 * pause or a clear and compares afterwards.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroPiggyTest : public BattleTest {
 protected:
  BaseHero& AddPiggy(int level, Vec2 at = {-2, 0}) {
    return AddHero(HeroID::Piggy, {.level = level, .at = at, .isIdle = true});
  }

  // Both lookups dereference what Find returns without a check, so the node names must match those
  // in his scene tree, or the test crashes rather than fails.
  static const ParticleEffect& FxSpin(const BaseHero& piggy) {
    return *piggy.GetNode().Find("fxSpin")->Get<ParticleEffect>();
  }
  static const Node& HitBoxFury(const BaseHero& piggy) { return *piggy.GetNode().Find("hitBoxFury"); }
};

TEST_F(HeroPiggyTest, ASpinTurnsSixTimesInThreeSecondsAndItsFirstTurnFindsTheAreaEmpty) {
  BaseHero& piggy = AddPiggy(1);
  const int& hits = CountHits(AddDummy({-1.5f, 0}));
  ASSERT_TRUE(CastByTap(piggy, 0));
  EXPECT_TRUE(piggy.isImmuneCC());
  ASSERT_TRUE(RunUntil([&] { return piggy.state != BattleState::Skill; }, 5));
  // Six turns in three seconds is one each half second. The first finds nobody in the area yet,
  // which leaves 6 - 1 = 5 hits on a dummy that stands in reach throughout.
  EXPECT_EQ(hits, 5);
  EXPECT_FALSE(piggy.isImmuneCC());
  RunFor(2);
  EXPECT_FALSE(FxSpin(piggy).IsPlaying());
}

TEST_F(HeroPiggyTest, APausedSpinNeitherHitsNorRunsDown) {
  BaseHero& piggy = AddPiggy(1);
  const int& hits = CountHits(AddDummy({-1.5f, 0}));
  ASSERT_TRUE(CastByTap(piggy, 0));
  RunFor(0.6f);
  const int before = hits;
  piggy.Pause();
  RunFor(4);
  EXPECT_EQ(hits, before);
  EXPECT_EQ(piggy.state, BattleState::Skill);
  piggy.Resume();
  // About 0.6 s of the 3 s spin had run before the pause, so some 2.4 s remain. Had the pause used
  // up the time, the state check above would already have failed after its 4 s.
  EXPECT_TRUE(RunUntil([&] { return piggy.state != BattleState::Skill; }, 4));
}

TEST_F(HeroPiggyTest, ClearingTheFieldEndsTheSpinItsEffectAndItsArea) {
  BaseHero& piggy = AddPiggy(1);
  const int& hits = CountHits(AddDummy({-1.5f, 0}));
  ASSERT_TRUE(CastByTap(piggy, 0));
  RunFor(1);
  piggy.HideAllFxAndItems();
  EXPECT_FALSE(HitBoxFury(piggy).IsActiveSelf());
  EXPECT_FALSE(piggy.isImmuneCC());
  const int before = hits;
  RunFor(3);
  EXPECT_EQ(hits, before);
  EXPECT_FALSE(FxSpin(piggy).IsPlaying());
}

TEST_F(HeroPiggyTest, TheStrikeHealsAShareOfLostHpForEachEnemyCaught) {
  BaseHero& piggy = AddPiggy(1);
  AddDummy({-1.2f, 0});
  AddDummy({-1.2f, 0.3f});
  Begin();
  piggy.SetHp(0.5f * piggy.stats.maxHp);
  ASSERT_TRUE(CastByDrag(piggy, 1, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return piggy.state != BattleState::Skill; }, 3));
  // At half life he lacks 0.5 of his max hp. Each enemy caught gives back 8% of that, so two give
  // 0.08 * 0.5 * 2 = 0.08 of his max hp, with 1 hp of tolerance.
  EXPECT_NEAR(piggy.totalHeal, 0.08f * 0.5f * piggy.stats.maxHp * 2, 1);
}

TEST_F(HeroPiggyTest, HeHidesAtTheStartBehindAThinkerEvenIfAnotherIsSofter) {
  OpenField({.mode = GameMode::Conquest});
  BaseHero& piggy = AddPiggy(121);
  ASSERT_EQ(piggy.skLevel_2, 2);
  // The Guardman is far weaker at level 1 and also stands nearer, so neither softness nor distance
  // can explain the choice of the other rival.
  AddRival(HeroID::Guardman, {.level = 1, .at = Vec2(1, 0), .isIdle = true});
  BaseHero& thinker = AddRival(HeroID::Nemu, {.level = 121, .at = Vec2(2, 1), .isIdle = true});
  Begin();
  ASSERT_TRUE(RunUntil([&] { return piggy.target == &thinker; }, 1));
  // He ends one unit from his target along x, and the absolute value accepts either side.
  EXPECT_NEAR(std::abs(piggy.Position().x - thinker.Position().x), 1, 0.05f);
  const int& hits = CountHits(thinker);
  piggy.ChangeState(BattleState::Attack);
  EXPECT_TRUE(RunUntil([&] { return hits > 0; }, 5));
}

TEST_F(HeroPiggyTest, BeforeTheHideIsLearnedHeStaysWhereHeBegins) {
  BaseHero& piggy = AddPiggy(20);
  AddDummy({1, 0});
  const Vec2 start = piggy.Position();
  RunFor(1);
  EXPECT_EQ(piggy.Position(), start);
}

}  // namespace
}  // namespace qm
