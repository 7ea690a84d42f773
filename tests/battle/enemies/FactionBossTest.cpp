/*
 * Runs the faction bosses one at a time against idle heroes without defence and checks which skill
 * they choose, how often it strikes and how hard. Skills are cast by index, mostly through the
 * small enum that stands before a boss's tests. Damage is often compared as a ratio between two
 * hits, so that the boss's level and attack fall out of the result. SkillDamage and CountHits give
 * references that go on changing while the battle runs, so they are connected before the blows
 * that are to be counted.
 */
#include <deque>

#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/enemies/faction/FactionBoss_3004_Dark.h"
#include "battle/enemies/faction/NatureMinion.h"
#include "data/stats/StatModifier.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// A faction boss in the challenge's own battle, and heroes that only stand and take what comes.
class FactionBossTest : public BattleTest {
 protected:
  FactionBossTest() { OpenField({.mode = GameMode::FactionBoss}); }

  /// Without defence, so that damage goes as the multiplier.
  BaseHero& AddStandingHero(Vec2 at, float hpScale = 1000) {
    return AddHero(HeroID::Kenji,
                   {.level = 100,
                    .at = at,
                    .isIdle = true,
                    .modifiers = {{StatModifierType::ScaleMaxHp, hpScale}, {StatModifierType::ScaleDef, 0}}});
  }

  /// One that never strikes a critical hit, so that its damage goes as the multiplier too.
  BaseBoss& AddBoss(EnemyID id, Vec2 at = {1, 0}) {
    return AddEnemy<BaseBoss>(id, {.level = 30, .at = at, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  /// Keeps the boss to its skills, so that no basic attack mixes in.
  static void Disarm(BaseBoss& boss) {
    boss.crowdController->TakeCC({.type = CrowdControlType::Disarm, .duration = 600, .isUnableToResist = true});
  }

  static const std::string& Clip(const BaseUnit& unit) { return unit.animationController->currentAnim; }

  /// What each skill's hit by `from` took from the unit, from now on; basic attacks are left out.
  const std::vector<float>& SkillDamage(BaseUnit& unit, const BaseUnit& from) {
    std::vector<float>& damages = skillDamages.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&damages, &from](int, BaseUnit* attacker, AttackType type, float damage) {
      if (type == AttackType::Skill && attacker == &from) damages.push_back(damage);
    });
    return damages;
  }

 private:
  // Earlier lists keep their address when a deque grows at its end, and the handlers go on writing
  // to them through references.
  std::deque<std::vector<float>> skillDamages;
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
  // The whirl is skill 1 for CastSkill, yet its clip is skill_2: the clip numbers do not follow
  // the indices.
  EXPECT_EQ(Clip(boss), "skill_2");
}

TEST_F(FactionBossTest, TheFlurryStrikesEightTimesAndTheAirBladeOnce) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  const int& hits = CountHits(hero);
  boss.CastSkill(Slash);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 5));
  // Eight blows of the flurry and one of the air blade. The run stops as the skill ends, before a
  // basic attack can add to the count.
  EXPECT_EQ(hits, 9);
}

TEST_F(FactionBossTest, WhileWhirlingTheMarshalSendsBackAFifthOfWhatHeTakes) {
  BaseHero& hero = AddStandingHero({-4, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  // The same damage before the whirl must send nothing back. It cannot be blocked, so the full
  // 1000 counts and a fifth of it is the 200 expected later. The hero stands 5 away, so that no
  // blow of the boss's own adds to his total.
  boss.TakeDamage({.attacker = &hero, .damage = 1000, .isBlockable = false});
  EXPECT_EQ(hero.totalDamageTaken, 0);
  boss.CastSkill(Whirlwind);
  RunFor(0.2f);
  boss.TakeDamage({.attacker = &hero, .damage = 1000, .isBlockable = false});
  EXPECT_FLOAT_EQ(hero.totalDamageTaken, 200);
}

TEST_F(FactionBossTest, TheWhirlwindLandsAllTenOfItsBlows) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  boss.isMoveable = false;
  RunFor(0.2f);
  Disarm(boss);
  const std::vector<float>& blows = SkillDamage(hero, boss);
  boss.CastSkill(Whirlwind);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 6));
  EXPECT_EQ(blows.size(), 10u);
}

TEST_F(FactionBossTest, EachHeroTheMarshalFellsAddsATenthToHisAttackForTheRestOfTheBattle) {
  BaseHero& hero = AddStandingHero({-4, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3001_Human);
  RunFor(0.2f);
  const float attack = boss.stats.attack;
  boss.OnKillEnemy(hero.battleId);
  boss.OnKillEnemy(hero.battleId);
  // A later buff of another kind changes the set of buffs, and the attack won by the kills has to
  // outlast that.
  boss.buffController->TakeBuffs({{&boss, {StatModifierType::AttackSpeed, 0.3f}, 5}});
  // Two kills add a tenth each, 1 + 0.1 + 0.1 = 1.2. Compounding would give 1.21, which the
  // tolerance rules out.
  EXPECT_NEAR(boss.stats.attack / attack, 1.2f, 1e-4);
}

// The Beast boss.

enum BeastSkill { Chop, Syphon, Punish };

TEST_F(FactionBossTest, EveryChopOfTheBattleCutsDeeperUpToElevenTimesTheFirst) {
  // Chops that grow from 1 to 11 times the first and then stay there for two more come to 88 times
  // its damage, hence the far larger health.
  BaseHero& hero = AddStandingHero({-0.5f, 0}, 100000);
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3003_Beast);
  RunFor(0.2f);
  std::vector<float> chops;
  for (int chop = 0; chop < 13; ++chop) {
    const float before = hero.totalDamageTaken;
    boss.CastSkill(Chop);
    ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
    chops.push_back(hero.totalDamageTaken - before);
  }
  // Index 1 is the second chop and index 10 the eleventh, where the growth stops; the thirteenth
  // must be no stronger.
  EXPECT_NEAR(chops[1] / chops[0], 2, 0.05f);
  EXPECT_NEAR(chops[10] / chops[0], 11, 0.3f);
  EXPECT_NEAR(chops[12] / chops[0], 11, 0.3f);
}

TEST_F(FactionBossTest, TheSyphonHitsTheTwoNearestWithinThreeAndAlwaysQuickensTheBeast) {
  BaseHero& near = AddStandingHero({-0.5f, 0});
  BaseHero& next = AddStandingHero({-1.5f, 0.5f});
  // About 2.9 from the boss, so within three, but two heroes stand closer, at 1.5 and 2.55. This
  // one is spared only because the syphon takes two, while the fourth is out of reach altogether.
  BaseHero& far = AddStandingHero({-1.8f, -0.8f});
  BaseHero& away = AddStandingHero({-6, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3003_Beast);
  RunFor(0.2f);
  const float attackSpeed = boss.stats.attackPerSecond;
  for (BaseHero* hero : {&near, &next, &far, &away}) hero->totalDamageTaken = 0;
  boss.CastSkill(Syphon);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
  EXPECT_GT(near.totalDamageTaken, 0);
  EXPECT_GT(next.totalDamageTaken, 0);
  EXPECT_EQ(far.totalDamageTaken, 0);
  EXPECT_EQ(away.totalDamageTaken, 0);
  EXPECT_GT(boss.stats.attackPerSecond, attackSpeed);
}

TEST_F(FactionBossTest, PunishWithNobodyWithinReachKeepsItsTargetAndStrikesThere) {
  BaseHero& hero = AddStandingHero({-6, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3003_Beast);
  // Unable to move, the boss stays 7 away instead of walking up to its target, so the four hits
  // have to come from the skill.
  boss.isMoveable = false;
  ASSERT_TRUE(RunUntil([&] { return boss.target == &hero; }, 2));
  const int& hits = CountHits(hero);
  boss.CastSkill(Punish);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 4));
  EXPECT_EQ(boss.target, &hero);
  EXPECT_EQ(hits, 4);
}

TEST_F(FactionBossTest, PunishGoesOnWithoutHarmWhenItsTargetFallsMidway) {
  BaseHero& hero = AddStandingHero({-1, 0}, 1);
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3003_Beast);
  RunFor(0.2f);
  boss.CastSkill(Punish);
  RunFor(0.3f);
  hero.Die();
  EXPECT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 4));
}

// The Light boss.

enum LightSkill { Stab, Combo, FallingCall };

TEST_F(FactionBossTest, TheLancerStabsBeforeHerComboAndTheStabKeepsAnUltimateBack) {
  BaseHero& hero = AddStandingHero({-0.8f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3005_Light);
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_0");
  ASSERT_TRUE(RunUntil([&] { return hero.crowdController->Has(CrowdControlType::SilentUltimate); }, 2));
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
  ASSERT_TRUE(RunUntil([&] { return boss.state == BattleState::Skill; }, 8));
  EXPECT_EQ(Clip(boss), "skill_1");
}

TEST_F(FactionBossTest, AComboWithNobodyRightBesideTheLancerDashesAtHerTarget) {
  BaseHero& hero = AddStandingHero({-1.4f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3005_Light);
  boss.isMoveable = false;
  ASSERT_TRUE(RunUntil([&] { return boss.target == &hero; }, 2));
  ASSERT_GT(Distance(boss.Position(), hero.Position()), 2);
  // Noted before the dash. The boss starts 2.4 to the right of this line and ends to the left of
  // it, so she went past the hero; with walking switched off, the skill has to carry her there.
  const float heroX = hero.Position().x;
  boss.CastSkill(Combo);
  RunFor(1);
  EXPECT_LT(boss.Position().x, heroX);
}

TEST_F(FactionBossTest, TheSpinningSpearStrikesTwentyFourTimesAndCutsHealing) {
  BaseHero& hero = AddStandingHero({-0.8f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3005_Light);
  boss.isMoveable = false;
  RunFor(0.2f);
  boss.CastSkill(Combo);
  // The spin shows as skill_2 and what follows it as skill_3. The count starts and stops on these
  // clips, so the combo's blows before the spin are left out.
  ASSERT_TRUE(RunUntil([&] { return Clip(boss) == "skill_2"; }, 3));
  const int& hits = CountHits(hero);
  ASSERT_TRUE(RunUntil([&] { return Clip(boss) == "skill_3"; }, 6));
  EXPECT_GE(hits, 24);
  EXPECT_LT(hero.stats.healReceive, 0);
}

TEST_F(FactionBossTest, TheCallStrikesTwoHeroesEightTimesAndGoesOnWhenOneFallsWithoutABeam) {
  BaseHero& first = AddStandingHero({-4, 0.4f});
  BaseHero& second = AddStandingHero({-4, -0.4f});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3005_Light);
  boss.isMoveable = false;
  RunFor(0.2f);
  // The effects show at most so many of one kind, so the beams find no room.
  for (int beam = 0; beam < 21; ++beam) FxController::Instance().SpawnFx(Prefab("Prefabs/Fx/Bosses/dawn-beam"), {0, 0});
  const int& firstHits = CountHits(first);
  const int& secondHits = CountHits(second);
  boss.CastSkill(FallingCall);
  // The first hero is killed right after the third blow. The exact counts then show that nothing
  // more strikes the dead one, while the other still gets all eight.
  ASSERT_TRUE(RunUntil([&] { return firstHits >= 3; }, 4));
  first.Die();
  RunFor(5);
  EXPECT_EQ(firstHits, 3);
  EXPECT_EQ(secondHits, 8);
}

// The Nature boss.

enum NatureSkill { Stomp, Summon, Curse };

TEST_F(FactionBossTest, TheStompGrowsWithFiveUltimatesOrMoreAndForgetsThemAfterwards) {
  BaseHero& hero = AddStandingHero({-0.5f, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3002_Nature);
  boss.isMoveable = false;
  RunFor(0.2f);
  Disarm(boss);
  const std::vector<float>& stomps = SkillDamage(hero, boss);
  const auto stompAfter = [&](int ultimates) {
    // Ultimates are posted as skill 0, and the extra event with skill 1 must not count. After 4
    // ultimates there are five events in all, so a stomp that counted both kinds would already
    // have grown.
    for (int cast = 0; cast < ultimates; ++cast) PostEvent(EventID::UseSkill, UnitUseSkillData{hero.battleId, 0});
    PostEvent(EventID::UseSkill, UnitUseSkillData{hero.battleId, 1});
    const size_t before = stomps.size();
    boss.CastSkill(Stomp);
    EXPECT_TRUE(RunUntil([&] { return stomps.size() > before; }, 3));
    RunUntil([&] { return boss.state != BattleState::Skill; }, 3);
    return stomps.back();
  };
  const float weak = stompAfter(4);
  const float strong = stompAfter(7);
  const float forgotten = stompAfter(0);
  // The multiplier is 4 from five ultimates on against 2.5 below that, a ratio of 1.6. The last
  // stomp, with no ultimate since the one before, must fall back to the weak one.
  EXPECT_NEAR(strong / weak, 4 / 2.5f, 0.02f);
  EXPECT_NEAR(forgotten / weak, 1, 0.02f);
}

TEST_F(FactionBossTest, TheCurseLandsFiveTimesHarderOnAHeroWithEnergyAtTheBlast) {
  // Beyond the reach of the stomp, which the oak casts by itself meanwhile.
  BaseHero& hero = AddStandingHero({-6, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3002_Nature);
  boss.isMoveable = false;
  RunFor(0.2f);
  const std::vector<float>& curses = SkillDamage(hero, boss);
  const auto curseWith = [&](int energy) {
    const size_t before = curses.size();
    boss.CastSkill(Curse);
    EXPECT_TRUE(RunUntil(
        [&] {
          // Set anew at each check, so the hero meets the blast with just this energy, whatever it
          // may have gained while the curse was under way.
          hero.energy = energy;
          return curses.size() > before;
        },
        8));
    return curses.back();
  };
  const float empty = curseWith(0);
  const float charged = curseWith(1);
  // The multipliers are 5 with energy and 1.5 without, so the ratio is about 3.33. An energy of 1
  // is already enough.
  EXPECT_NEAR(charged / empty, 5 / 1.5f, 0.05f);
}

TEST_F(FactionBossTest, ASummonReplacesTheMinionsByTwoOfTwoKindsAndTheyFallWithTheOak) {
  AddStandingHero({-6, 0});
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3002_Nature);
  boss.isMoveable = false;
  RunFor(0.2f);
  boss.CastSkill(Summon);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
  UnitList first = Without(boss.GetAliveAllies(), &boss);
  ASSERT_EQ(first.size(), 2u);
  const BaseUnit& one = *first[0];
  const BaseUnit& other = *first[1];
  // The typeid of a reference to a polymorphic class gives the real type of the unit, so two
  // minions of one kind would fail here.
  EXPECT_NE(typeid(one), typeid(other));
  // One minion is dead and one standing as the next summon comes. It must kill the one that stands
  // and still end with two.
  first[0]->Die();
  boss.CastSkill(Summon);
  ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
  EXPECT_TRUE(first[1]->isDead());
  EXPECT_EQ(Without(boss.GetAliveAllies(), &boss).size(), 2u);
  boss.Die();
  EXPECT_TRUE(boss.GetAliveAllies().empty());
}

TEST_F(FactionBossTest, AShooterSeedLooksThroughOnlyTheFirstFiveBodiesWhereItLandsForOneOfTeamA) {
  constexpr Vec2 kSpot{-3, 0};
  // The order matters: the five dummies are added first and on the same spot, which makes the hero
  // the sixth body there, beyond those the seed looks through.
  for (int body = 0; body < 5; ++body) AddDummy(kSpot);
  BaseHero& hero = AddStandingHero(kSpot);
  BaseBoss& boss = AddBoss(EnemyID::FactionBoss_3002_Nature, {3, 0});
  boss.isMoveable = false;
  RunFor(0.2f);
  Disarm(boss);
  const auto shooter = [&]() -> BaseUnit* {
    for (BaseUnit* ally : boss.GetAliveAllies()) {
      // The shooter is told from the other kinds by its range of 5. The return type is written out
      // because a lambda cannot deduce one from both a BaseUnit pointer and nullptr.
      if (const auto* minion = dynamic_cast<const NatureMinion*>(ally); minion && minion->attackRange == 5) return ally;
    }
    return nullptr;
  };
  // A summon does not bring a shooter for certain, so up to twelve are tried.
  for (int summon = 0; summon < 12 && !shooter(); ++summon) {
    boss.CastSkill(Summon);
    ASSERT_TRUE(RunUntil([&] { return boss.state != BattleState::Skill; }, 3));
  }
  BaseUnit* pod = shooter();
  ASSERT_NE(pod, nullptr);
  int shots = 0;
  float harm = 0;
  pod->onNormalAttack.Connect(pod, [&shots](int) { ++shots; });
  hero.onTakeDamage.Connect(&hero, [&harm, pod](int, BaseUnit* attacker, AttackType, float damage) {
    if (attacker == pod) harm += damage;
  });
  // Three shots make sure that the pod really fired, as zero harm from a silent pod would prove
  // nothing. The 2 seconds after them let the last seed land.
  ASSERT_TRUE(RunUntil([&] { return shots >= 3; }, 15));
  RunFor(2);
  EXPECT_EQ(harm, 0);
}

// The Dark boss.

TEST_F(FactionBossTest, TheSeatedKingWardsOffMostDamageUntilHeRisesAndChargesAcrossTheField) {
  BaseHero& near = AddStandingHero({-1.5f, 0});
  BaseHero& far = AddStandingHero({-5, 0});
  auto& king = AddEnemy<FactionBoss_3004_Dark>(EnemyID::FactionBoss_3004_Dark, {.level = 30, .at = Vec2{1, 0}});
  RunFor(0.2f);
  king.SetState(BattleState::Intro);
  king.SitOnThrone();
  king.BeginHumanForm();
  RunFor(0.1f);
  EXPECT_TRUE(king.isImmuneCC());
  const AttackData blow = near.SkillHit(1).WithCrit(CritType::NonCrit);
  const float seated = king.TakeAttack(blow);
  ASSERT_TRUE(RunUntil([&] { return !king.isHuman; }, 16));
  const float nearAttack = near.stats.attack, farAttack = far.stats.attack;
  RunFor(1.5f);
  // The charge reaches from one edge of the field to the other, and raises the attack of each hero that it turns.
  EXPECT_NEAR(near.stats.attack / nearAttack, 1.5f, 0.01f);
  EXPECT_NEAR(far.stats.attack / farAttack, 1.5f, 0.01f);
  // The same blow before and after: seated, the king loses less than a quarter of what it costs
  // him now.
  EXPECT_LT(seated / king.TakeAttack(blow), 0.25f);
  ASSERT_TRUE(RunUntil([&] { return king.state != BattleState::Intro; }, 3));
}

TEST_F(FactionBossTest, TheKingPausedDuringHisHumanFormSitsThatMuchLonger) {
  AddStandingHero({-5, 0});
  auto& king = AddEnemy<FactionBoss_3004_Dark>(EnemyID::FactionBoss_3004_Dark, {.level = 30, .at = Vec2{1, 0}});
  RunFor(0.2f);
  king.SetState(BattleState::Intro);
  king.SitOnThrone();
  king.BeginHumanForm();
  RunFor(2);
  king.Pause();
  RunFor(4);
  king.Resume();
  RunFor(12.5f);
  // He has sat 2 + 12.5 = 14.5 unpaused seconds and must still be human, then rise by about 16.
  // With the 4 paused seconds counted in it would be 18.5, and he would have risen already.
  EXPECT_TRUE(king.isHuman);
  EXPECT_TRUE(RunUntil([&] { return !king.isHuman; }, 1.5f));
}

}  // namespace
}  // namespace qm
