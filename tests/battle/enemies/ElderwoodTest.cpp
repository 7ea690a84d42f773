/*
 * Checks the Elderwood's skills in a conquest battle against idle heroes, some chosen by the boss
 * itself as the battle runs and some cast by the test. Defence and critical hits are taken out of
 * play, so a skill's multiplier can be read by dividing its damage by that of one plain hit from
 * Unit. Hits has to be connected before the cast, as it records only what lands from then on. Hold
 * stuns the minions where their walking or their blows would disturb a measurement.
 */
#include <algorithm>
#include <deque>
#include <string>

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/enemies/conquest/BossElderwood.h"
#include "battle/enemies/conquest/ElderwoodMinion.h"
#include "data/stats/StatModifier.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using Skill = BossElderwood::ActionSkill;

/// The Elderwood alone in team B of a conquest battle, and heroes that only stand and take what comes.
class ElderwoodTest : public BattleTest {
 protected:
  ElderwoodTest() { OpenField({.mode = GameMode::Conquest}); }

  /// Without defence, so that damage goes as the multiplier.
  BaseHero& AddStandingHero(Vec2 at) {
    return AddHero(HeroID::Kenji,
                   {.level = 100,
                    .at = at,
                    .isIdle = true,
                    .modifiers = {{StatModifierType::ScaleMaxHp, 1000}, {StatModifierType::ScaleDef, 0}}});
  }

  BossElderwood& AddBoss() {
    return AddEnemy<BossElderwood>(EnemyID::BossElderwood,
                                   {.level = 30, .at = Vec2{1.5f, 0}, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  /// What a plain magical hit of the boss's takes from the hero, by which its skills are measured.
  static float Unit(BossElderwood& boss, BaseHero& hero) {
    // The trial hit is a real one, which handlers on the hero may hear as well; only the health is
    // put back afterwards. Tests that count hits therefore do so before they call Unit.
    const float before = hero.hp;
    hero.TakeAttack(boss.SkillHit(1, DamageType::Magical));
    const float unit = before - hero.hp;
    hero.SetHp(before);
    return unit;
  }

  void Cast(BossElderwood& boss, Skill skill) {
    boss.CastSkill(skill);
    ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 4));
  }

  static const std::string& Clip(const BaseUnit& unit) { return unit.animationController->currentAnim; }

  /// The hits of that type that `from` lands on the unit from now on.
  const std::vector<float>& Hits(BaseUnit& unit, const BaseUnit& from, AttackType type) {
    std::vector<float>& damages = hits.emplace_back();
    // The handler holds references to the list and to the attacker, so both have to last as long
    // as the unit can be hit. The filter by attacker keeps the minions' blows out of the boss's
    // list.
    unit.onTakeDamage.Connect(&unit,
                              [&damages, &from, type](int, BaseUnit* attacker, AttackType hitType, float damage) {
                                if (hitType == type && attacker == &from) damages.push_back(damage);
                              });
    return damages;
  }

  /// Keeps the minions to where they stand, so that they do not walk into a test's blows.
  static void Hold(const std::vector<ElderwoodMinion*>& minions) {
    for (ElderwoodMinion* minion : minions) {
      // 600 seconds outlast any test here, and a stun that cannot be resisted leaves a minion no
      // chance to slip free.
      minion->crowdController->TakeCC({.type = CrowdControlType::Stun, .duration = 600, .isUnableToResist = true});
    }
  }

 private:
  // A deque, because emplace_back at its end leaves references to earlier elements valid. Handlers
  // and tests hold such references, which a growing vector would leave dangling.
  std::deque<std::vector<float>> hits;
};

TEST_F(ElderwoodTest, ItNeverWalksOrSwingsAndCallsUpItsMinionsFirst) {
  AddStandingHero({-1.5f, 0});
  BossElderwood& boss = AddBoss();
  const Vec2 place = boss.Position();
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_0");
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 4));
  EXPECT_EQ(boss.GetAliveMinions().size(), 4u);
  EXPECT_EQ(boss.Position(), place);
  EXPECT_FALSE(boss.isFacingRight());
  // With four minions standing, the next cast goads them rather than calls up more.
  Hold(boss.GetAliveMinions());
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_2");
}

TEST_F(ElderwoodTest, AStandingMinionStaysOutOfTheGoadWhenItIsAloneAndTheNextSummonReplacesIt) {
  AddStandingHero({-1.5f, 0});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  Cast(boss, Skill::Summon);
  std::vector<ElderwoodMinion*> first = boss.GetAliveMinions();
  ASSERT_EQ(first.size(), 4u);
  // The first minion stays alive and alone while the other three fall, so the later summon has one
  // to kill and three to call up again.
  for (int k = 1; k < 4; ++k) first[k]->Die();
  Hold(boss.GetAliveMinions());
  std::vector<std::string> casts;
  // The condition never returns true, so this runs the full 15 seconds and serves only to watch;
  // its result means nothing. A clip is noted when it differs from the last one noted, so steps
  // showing skill_0, skill_0, skill_1 give two entries.
  RunUntil(
      [&] {
        if (boss.state == BattleState::Skill && (casts.empty() || casts.back() != Clip(boss)))
          casts.push_back(Clip(boss));
        return false;
      },
      15);
  // Without any cast seen, the count of zero below would prove nothing.
  EXPECT_FALSE(casts.empty());
  EXPECT_EQ(std::ranges::count(casts, "skill_2"), 0);
  // A summon kills the minion that stands, and calls up the fallen again before it makes a new one.
  Cast(boss, Skill::Summon);
  const std::vector<ElderwoodMinion*> second = boss.GetAliveMinions();
  EXPECT_TRUE(first[0]->isDead());
  for (int k = 1; k < 4; ++k) EXPECT_EQ(std::ranges::count(second, first[k]), 1);
  // Each stands once in team B, however often it has been called up.
  const UnitList& teamB = Mode().teamB();
  for (ElderwoodMinion* minion : second) EXPECT_EQ(std::ranges::count(teamB, minion), 1);
  boss.Die();
  EXPECT_TRUE(boss.GetAliveMinions().empty());
}

TEST_F(ElderwoodTest, MinionsTakeTheirSharesOfTheBossAndNoScalingOfTheirOwn) {
  AddStandingHero({-6, 0});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  Cast(boss, Skill::Summon);
  const std::vector<ElderwoodMinion*> minions = boss.GetAliveMinions();
  ASSERT_EQ(minions.size(), 4u);
  // The order of the list matters here: the first minion is checked against the melee rates and
  // the last against the ranged ones.
  EXPECT_NEAR(minions[0]->stats.maxHp, boss.stats.maxHp * boss.minionMeleeHpRate, 1);
  EXPECT_NEAR(minions[0]->stats.attack, boss.stats.attack * boss.minionMeleeAttackRate, 1);
  EXPECT_NEAR(minions[3]->stats.maxHp, boss.stats.maxHp * boss.minionRangedHpRate, 1);
  EXPECT_NEAR(minions[3]->stats.def, boss.stats.def * boss.minioRangedDefRate, 1);
  EXPECT_EQ(minions[3]->faction, FactionType::Nature);
  // Reach and pace are the family's own, whatever the figure.
  for (const ElderwoodMinion* minion : minions) {
    EXPECT_EQ(minion->stats.attackRange, 1);
    EXPECT_EQ(minion->attackPerSecond, 1);
    EXPECT_EQ(minion->moveSpeed, 2.5f);
  }
}

TEST_F(ElderwoodTest, TheGaleFollowsEachSummonAndStrikesThreeTimesTheAttack) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  const std::vector<float>& gale = Hits(hero, boss, AttackType::Skill);
  Cast(boss, Skill::Summon);
  Hold(boss.GetAliveMinions());
  ASSERT_TRUE(RunUntil([&] { return !gale.empty(); }, 5));
  EXPECT_EQ(gale.size(), 1u);
  EXPECT_NEAR(gale[0] / Unit(boss, hero), 3, 0.05f);
}

TEST_F(ElderwoodTest, ASpikeWithNobodyWithinReachCostsNoCooldownAndDropsTheTarget) {
  AddStandingHero({-7, 0});
  BossElderwood& boss = AddBoss();
  ASSERT_TRUE(RunUntil([&] { return boss.target != nullptr; }, 2));
  boss.CastSkill(Skill::Spike);
  // Checked with no step after the cast, before the boss can pick a target again. The hero stands
  // 8.5 away, beyond the spike's reach.
  EXPECT_EQ(boss.target, nullptr);
  EXPECT_NE(boss.state, BattleState::Skill);
  EXPECT_NE(Clip(boss), "skill_1");
}

TEST_F(ElderwoodTest, FiveThornsRiseUnderTheHeroesAndAPauseHoldsBackThoseStillToCome) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  // The thorns land as basic attacks although a skill raises them; a list for AttackType::Skill
  // would miss them.
  const std::vector<float>& thorns = Hits(hero, boss, AttackType::BasicAttack);
  boss.CastSkill(Skill::Spike);
  ASSERT_TRUE(RunUntil([&] { return thorns.size() == 2; }, 3));
  boss.Pause();
  RunFor(2);
  EXPECT_EQ(thorns.size(), 2u);
  boss.Resume();
  RunFor(3);
  EXPECT_EQ(thorns.size(), 5u);
  EXPECT_NEAR(thorns[0] / Unit(boss, hero), 1, 0.05f);
}

TEST_F(ElderwoodTest, TheBarkStandsFiveUnpausedSecondsThenBurstsOverEveryHeroAndHealsTheMinionsByWhatTheBossLost) {
  BaseHero& near = AddStandingHero({-0.5f, 0});
  BaseHero& far = AddStandingHero({-8, 2});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  Cast(boss, Skill::Summon);
  const std::vector<ElderwoodMinion*> minions = boss.GetAliveMinions();
  Hold(minions);
  const AttackData blow = near.SkillHit(1).WithCrit(CritType::NonCrit);
  // The blow is fixed as non-critical and struck once without the bark, so the later ratios show
  // only what the bark takes off.
  const float bare = boss.TakeAttack(blow);
  const std::vector<float>& burst = Hits(far, boss, AttackType::Skill);
  const auto raiseShield = [&] {
    boss.CastSkill(Skill::Shield);
    ASSERT_TRUE(RunUntil([&] { return boss.IsShieldUp(); }, 3));
  };

  // At full health the burst heals nothing.
  boss.SetHp(boss.stats.maxHp);
  for (ElderwoodMinion* minion : minions) minion->SetHp(minion->stats.maxHp / 2);
  raiseShield();
  EXPECT_NEAR(boss.TakeAttack(blow) / bare, 0.7f, 0.02f);
  // The trial blow took some health, and any loss at the burst would heal the minions, so the boss
  // is made whole again before the bark runs out.
  boss.SetHp(boss.stats.maxHp);
  boss.Pause();
  RunFor(2);
  boss.Resume();
  RunFor(4.5f);
  // At least 6.5 seconds have passed since the bark went up, but only about 4.5 of them unpaused,
  // so it must still stand. A clock that ran on through the pause would have ended it at 5.
  EXPECT_TRUE(boss.IsShieldUp());
  ASSERT_TRUE(RunUntil([&] { return !boss.IsShieldUp(); }, 2));
  EXPECT_EQ(burst.size(), 1u);
  EXPECT_NEAR(burst[0] / Unit(boss, far), 2, 0.05f);
  EXPECT_NEAR(boss.TakeAttack(blow) / bare, 1, 0.02f);
  for (ElderwoodMinion* minion : minions) EXPECT_NEAR(minion->hpPercent(), 0.5f, 0.01f);

  // With a fifth of its health gone, it heals each minion by 15% of that fifth.
  RunFor(1);
  for (ElderwoodMinion* minion : minions) minion->SetHp(1);
  raiseShield();
  boss.SetHp(boss.stats.maxHp * 0.8f);
  ASSERT_TRUE(RunUntil([&] { return !boss.IsShieldUp(); }, 7));
  // A boss with 10000 health has lost 2000, and 15% of that is 300, so a minion left at 1 ends at
  // about 301.
  for (ElderwoodMinion* minion : minions) EXPECT_NEAR(minion->hp, 1 + 0.2f * 0.15f * boss.stats.maxHp, 2);
}

TEST_F(ElderwoodTest, GoadedStumpsLeapOntoAHeroAndMothsBeatFaster) {
  BaseHero& hero = AddStandingHero({-3, 0});
  BossElderwood& boss = AddBoss();
  RunFor(0.2f);
  Cast(boss, Skill::Summon);
  const std::vector<ElderwoodMinion*> minions = boss.GetAliveMinions();
  ASSERT_EQ(minions.size(), 4u);
  const float mothSpeed = minions[2]->stats.attackPerSecond;
  const std::vector<float>& leaps = Hits(hero, *minions[0], AttackType::Skill);
  // Rage is called on the two minions directly, so the test does not depend on the boss choosing
  // to goad them.
  minions[0]->Rage();
  minions[2]->Rage();
  ASSERT_TRUE(RunUntil([&] { return !leaps.empty(); }, 2));
  EXPECT_LT(Distance(minions[0]->Position(), hero.Position()), 0.5f);
  EXPECT_NEAR(minions[2]->stats.attackPerSecond / mothSpeed, 1.5f, 0.05f);
}

}  // namespace
}  // namespace qm
