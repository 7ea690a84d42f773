#include "battle/core/effects/BuffController.h"
#include "battle/core/stats/StatModifier.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// A faction boss in the challenge's own battle, and heroes that only stand and take what comes.
class FactionBossTest : public BattleTest {
 protected:
  FactionBossTest() { OpenField({.mode = GameMode::FactionBoss}); }

  BaseHero& AddStandingHero(Vec2 at, float hpScale = 1000) {
    return AddHero(HeroID::Kenji,
                   {.level = 100, .at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, hpScale}}});
  }

  BaseBoss& AddBoss(EnemyID id, Vec2 at = {1, 0}) { return AddEnemy<BaseBoss>(id, {.level = 30, .at = at}); }

  static const std::string& Clip(const BaseUnit& unit) { return unit.animationController->currentAnim; }
};

// The Human boss.

enum HumanSkill { Slash, Whirlwind };

TEST_F(FactionBossTest, TheMarshalSlashesFirstAndWhirlsOnlyWhileTheSlashCoolsDown) {
  AddStandingHero({-0.5f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_0");
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 5));
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_2");
}

TEST_F(FactionBossTest, TheFlurryStrikesEightTimesAndTheAirBladeOnce) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  const int& hits = CountHits(hero);
  boss.CastSkill(Slash);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 5));
  EXPECT_EQ(hits, 9);
}

TEST_F(FactionBossTest, WhileWhirlingTheMarshalSendsBackAFifthOfWhatHeTakes) {
  BaseHero& hero = AddStandingHero({-4, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  boss.TakeDamage({.attacker = &hero, .damage = 1000, .isBlockable = false});
  EXPECT_EQ(hero.totalDamageTaken, 0);
  boss.CastSkill(Whirlwind);
  RunFor(0.2f);
  boss.TakeDamage({.attacker = &hero, .damage = 1000, .isBlockable = false});
  EXPECT_FLOAT_EQ(hero.totalDamageTaken, 200);
}

TEST_F(FactionBossTest, EachHeroTheMarshalFellsAddsATenthToHisAttackForTheRestOfTheBattle) {
  BaseHero& hero = AddStandingHero({-4, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  const float attack = boss.stats.attack;
  boss.OnKillEnemy(hero.battleId);
  boss.OnKillEnemy(hero.battleId);
  boss.buffController->TakeBuffs({{&boss, {StatModifierType::AttackSpeed, 0.3f}, 5}});
  EXPECT_NEAR(boss.stats.attack / attack, 1.2f, 1e-4);
}

}  // namespace
}  // namespace qm
