/*
 * Drives one world boss through damage, rage and its skills and reads the results from its public
 * state. Each test places standing heroes and the boss, lets time run so that cooldowns and reload
 * intervals pass, and then hits the boss or asks which skills are ready. Readiness is asked only
 * after the boss has been forced into Idle, so that a skill or attack in progress does not decide
 * the answer.
 */
#include "battle/enemies/world_boss/WorldBoss.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// The world boss on a field of its own, with heroes that stand and take what comes.
class WorldBossUnitTest : public BattleTest {
 protected:
  WorldBossUnitTest() { OpenField({.mode = GameMode::WorldBoss}); }

  BaseHero& AddStandingHero(Vec2 at, std::vector<StatModifier> more = {}) {
    // Appended to whatever the caller asks for, so a hero with special modifiers still has the
    // health to outlast the boss's attacks.
    more.push_back({StatModifierType::ScaleMaxHp, 1000});
    return AddHero(HeroID::Kenji, {.level = 100, .at = at, .isIdle = true, .modifiers = more});
  }
  WorldBoss& AddBoss(bool isIdle = false) {
    return AddEnemy<WorldBoss>(EnemyID::WorldBoss, {.level = 80, .at = Vec2{2, 0}, .isIdle = isIdle});
  }
  // The hit cannot be blocked, so the damage passed in is the damage counted, which the exact
  // stack and score checks rely on.
  static void Hit(WorldBoss& boss, float damage) { boss.TakeDamage({.damage = damage, .isBlockable = false}); }
};

TEST_F(WorldBossUnitTest, DamageIsCountedNeverSufferedAndEveryTenThousandIsAStackOfRage) {
  AddStandingHero({-3, 0});
  WorldBoss& boss = AddBoss();
  RunFor(0.2f);
  const float hp = boss.hp;
  // The hits add up: 9999 gives no stack, one more point makes 10000 and the first stack, and
  // 15000 more makes 25000, which is two whole stacks.
  for (const auto [damage, stacks] : {std::pair(9999.f, 0.f), {1, 1}, {15000, 2}}) {
    Hit(boss, damage);
    EXPECT_EQ(boss.rageStacks(), stacks) << boss.totalDamageTaken;
  }
  EXPECT_EQ(boss.hp, hp);
  EXPECT_FALSE(boss.isDead());
}

TEST_F(WorldBossUnitTest, WhatLandsOnceTheBattleIsOverCountsForNothing) {
  AddStandingHero({-3, 0});
  WorldBoss& boss = AddBoss();
  RunFor(0.2f);
  Hit(boss, 15000.75f);
  CurrentMode().EndGame(true);
  Hit(boss, 10000);
  EXPECT_FLOAT_EQ(boss.totalDamageTaken, 15000.75f);
  EXPECT_EQ(boss.rageStacks(), 1);
  EXPECT_EQ(boss.score(), 15000) << "The bar, the victory screen and the board show the whole points.";
}

TEST_F(WorldBossUnitTest, RageTakesHoldAtMostOnceInTenSeconds) {
  AddStandingHero({-3, 0});
  WorldBoss& boss = AddBoss();
  RunFor(0.2f);
  const float attack = boss.stats.attack;
  // A full reload interval passes first, so the first stack can take hold at the moment of the
  // hit.
  RunFor(WorldBoss::RAGE_RELOAD_INTERVAL);
  Hit(boss, 10000);
  EXPECT_FLOAT_EQ(boss.stats.attack, attack * 1.15f);
  RunFor(3);
  Hit(boss, 10000);
  EXPECT_FLOAT_EQ(boss.stats.attack, attack * 1.15f) << "Three seconds after the last reload.";
  RunFor(7.5f);
  // The stack earned by the second hit is still waiting; 10.5 seconds after the first reload, a
  // hit of a single point is enough to apply it. Stacks add rather than multiply: two give 1 + 2 *
  // 0.15 = 1.3 times the attack, not 1.15 * 1.15.
  Hit(boss, 1);
  EXPECT_FLOAT_EQ(boss.stats.attack, attack * 1.3f);
}

TEST_F(WorldBossUnitTest, BlackHoleWantsAnEnemyNearButTheOtherSkillsDoNot) {
  AddStandingHero({-7, 0});
  WorldBoss& boss = AddBoss(true);
  // The cooldown has run out by now, so only the distance of 9 between hero and boss can keep the
  // black hole back.
  RunFor(boss.cooldownBlackHole + 0.5f);
  boss.ChangeState(BattleState::Idle, true);
  EXPECT_FALSE(boss.IsReadyBlackHole());
  EXPECT_TRUE(boss.IsReadyStarFall());
  EXPECT_TRUE(boss.IsReadyDarkPrison());
}

TEST_F(WorldBossUnitTest, DarkPrisonWaitsForSomeoneItCanHold) {
  BaseHero& hero = AddStandingHero({-3, 0}, {{StatModifierType::ControlImmune, 1}});
  WorldBoss& boss = AddBoss();
  RunFor(boss.cooldownDarkPrison + 0.5f);
  boss.ChangeState(BattleState::Idle, true);
  ASSERT_TRUE(hero.isImmuneCC());
  EXPECT_FALSE(boss.IsReadyDarkPrison()) << "It would be cast again and again on nobody.";
}

TEST_F(WorldBossUnitTest, ThePrisonHoldsOneEnemyUntilItStrikesAndOnlyThenComesReadyAgain) {
  BaseHero& hero = AddStandingHero({-3, 0});
  WorldBoss& boss = AddBoss();
  RunFor(boss.cooldownDarkPrison + 0.5f);
  boss.ChangeState(BattleState::Idle, true);
  // The prison is set off directly rather than through a cast, so the test controls when the hold
  // begins.
  boss.prison->Active(hero);
  EXPECT_TRUE(hero.crowdController->isHardCC());
  EXPECT_FALSE(boss.IsReadyDarkPrison()) << "A second cast would move the prison and leave the hero held.";
  const float hp = hero.hp;
  ASSERT_TRUE(RunUntil([&] { return !hero.crowdController->isDarkPrisonByWorldBoss; }, 3));
  EXPECT_LT(hero.hp, hp);
  boss.ChangeState(BattleState::Idle, true);
  EXPECT_FALSE(boss.IsReadyDarkPrison()) << "The strike starts the cooldown.";
  RunFor(boss.cooldownDarkPrison + 0.5f);
  boss.ChangeState(BattleState::Idle, true);
  EXPECT_TRUE(boss.IsReadyDarkPrison());
}

TEST_F(WorldBossUnitTest, TheBlackHoleGrowsWithEachUseUpToTwiceItsSize) {
  AddStandingHero({-1, 0});
  WorldBoss& boss = AddBoss();
  std::vector<float> factors;
  for (int use = 0; use < 5; ++use) {
    // The factor is read before each use, so the list holds the size of the coming black hole: 0.8
    // for the first, 2.0 for the fourth, and 2.0 again for the fifth because the growth has
    // stopped.
    factors.push_back(boss.BlackHoleSizeFactor());
    ASSERT_TRUE(RunUntil([&] { return boss.BlackHoleUsedTimes() > use; }, 60)) << use;
  }
  EXPECT_EQ(factors, (std::vector<float>{0.8f, 1.1f, 1.5f, 2.0f, 2.0f}));
}

// The enemy table calls the boss's basic attack magical; only the bolt is.
TEST_F(WorldBossUnitTest, TheSlashStrikesAsAPhysicalKnockBackAndTheBoltAsMagic) {
  WorldBoss& boss = AddBoss(true);
  const AttackData slash = boss.SlashHit();
  EXPECT_EQ(slash.damageType, DamageType::Physical);
  EXPECT_EQ(slash.attackType, AttackType::BasicAttack);
  EXPECT_EQ(slash.damageMultiply, 1);
  EXPECT_EQ(slash.critType, CritType::Critable);
  // Asserted rather than expected, because the next lines index the first control.
  ASSERT_EQ(slash.controls.size(), 1U);
  EXPECT_EQ(slash.controls[0].type, CrowdControlType::KnockBack);
  EXPECT_FLOAT_EQ(slash.controls[0].duration, 0.3f);
  EXPECT_EQ(slash.controls[0].value, 1);
  const AttackData bolt = boss.BoltHit();
  EXPECT_EQ(bolt.damageType, DamageType::Magical);
  EXPECT_EQ(bolt.attackType, AttackType::BasicAttack);
  EXPECT_EQ(bolt.damageMultiply, 1);
  EXPECT_TRUE(bolt.controls.empty());
}

}  // namespace
}  // namespace qm
