/*
 * Tests Drogo's strike, sweep, readiness and shield, and the bonus he shares with Rudy. His strike
 * and sweep make him untargetable for a while, and the tests use that flag to tell when he is gone
 * and when he is back. Several cases then look at what must survive that absence, such as the
 * shield, or must not follow it, such as a return after death.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroDrogo.h"
#include "heroes/human_nature/HeroRudy.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroDrogoTest : public BattleTest {
 protected:
  // The crit rate is pushed down so that luck stays out of the fights; tests of the crit rate
  // compare it with its own earlier value.
  HeroDrogo& AddDrogo(int level, bool isIdle = true) {
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero<HeroDrogo>(HeroID::Drogo,
                              {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle, .modifiers = noCrits});
  }
};

TEST_F(HeroDrogoTest, TheStrikeFallsEightTimesOnTheHardestHitterNearHim) {
  HeroDrogo& drogo = AddDrogo(1);
  const int& hitsOnWeak = CountHits(AddDummy({-1, 0.5f}));
  // Both enemies are equally far from him, so distance cannot decide the choice. The wolf's raised
  // attack makes it the harder hitter, and its raised max hp lets it outlast the blows.
  BaseEnemy& strong =
      AddEnemy(EnemyID::Jungle_2_Wolf,
               {.at = Vec2(-1, -0.5f),
                .isIdle = true,
                .modifiers = {{StatModifierType::ScaleMaxHp, 10'000}, {StatModifierType::ScaleAttack, 5}}});
  const int& hitsOnStrong = CountHits(strong);
  Begin();
  drogo.FindNextTarget();
  ASSERT_TRUE(CastAuto(drogo, 0));
  ASSERT_TRUE(RunUntil([&] { return !drogo.isTargetable(); }, 2));
  // Being targetable again marks the end of the strike, so the counts are final here.
  EXPECT_TRUE(RunUntil([&] { return drogo.isTargetable(); }, 3));
  EXPECT_EQ(hitsOnStrong, 8);
  EXPECT_EQ(hitsOnWeak, 0);
}

TEST_F(HeroDrogoTest, ADrogoWhoFallsBeforeHisStrikeNeitherStrikesNorComesBack) {
  HeroDrogo& drogo = AddDrogo(1);
  const int& hits = CountHits(AddDummy({-1, 0}));
  Begin();
  drogo.FindNextTarget();
  ASSERT_TRUE(CastAuto(drogo, 0));
  ASSERT_TRUE(RunUntil([&] { return !drogo.isTargetable(); }, 2));
  // He dies after vanishing but before the first blow, while both the strike and the return are
  // still pending.
  drogo.Die();
  RunFor(2);
  EXPECT_EQ(hits, 0);
  EXPECT_NE(drogo.animationController->currentAnim, "show");
  EXPECT_FALSE(drogo.IsActive());
}

TEST_F(HeroDrogoTest, RudyAndDrogoOnOneTeamBothStartWithEnergyAndMoreAttack) {
  // Plays a fresh battle with the given partner or rival and returns attack and energy for Drogo,
  // then for the other hero.
  const auto attackOf = [&](HeroID partner, bool isRival) {
    OpenField();
    HeroDrogo& drogo = AddDrogo(1);
    BaseHero& other = isRival ? AddRival(partner, {.isIdle = true}) : AddHero(partner, {.isIdle = true});
    AddDummy({3, 0});
    Begin();
    // Kept short, so that the energy read is close to what they start with.
    RunFor(0.1f);
    return std::tuple(drogo.stats.attack, drogo.energy, other.stats.attack, other.energy);
  };
  const auto [alone, energyAlone, guardman, energyGuardman] = attackOf(HeroID::Guardman, false);
  const auto [facing, energyFacing, rival, energyRival] = attackOf(HeroID::Rudy, true);
  const auto [paired, energyPaired, rudy, energyRudy] = attackOf(HeroID::Rudy, false);
  // Rudy on the other side must change nothing, so this has to equal the battle beside Guardman.
  EXPECT_EQ(facing, alone);
  EXPECT_LT(energyFacing, 700);
  EXPECT_NEAR(paired, alone * 1.5f, alone * 0.01f);
  EXPECT_GE(energyPaired, 700);
  // Rudy is measured against himself as a rival, since another hero's attack would be no fair
  // base.
  EXPECT_NEAR(rudy, rival * 1.5f, rival * 0.01f);
  EXPECT_GE(energyRudy, 700);
  EXPECT_LT(energyRival, 700);
}

TEST_F(HeroDrogoTest, TheSweepGoesOutAndBackTwiceAndEndsWhereItBegan) {
  HeroDrogo& drogo = AddDrogo(1);
  const int& hits = CountHits(AddDummy({0, 0}));
  Begin();
  const Vec2 start = drogo.Position();
  ASSERT_TRUE(CastByDrag(drogo, 1, {1, 0}));
  EXPECT_FALSE(drogo.isTargetable());
  // Four legs of 0.25 s, out, back, out and back, plus 0.1 s of slack. The dummy on the path is
  // hit once in each leg.
  RunFor(4 * 0.25f + 0.1f);
  EXPECT_TRUE(drogo.isTargetable());
  EXPECT_NEAR(Distance(drogo.Position(), start), 0, 0.01f);
  EXPECT_EQ(hits, 4);
}

TEST_F(HeroDrogoTest, FullReadinessMakesBlowsUndodgeableFromItsSecondLevelUntilItFades) {
  // Hero level 140 has readiness at its first level, 141 at its second.
  for (const auto [level, isUndodgeable] : {std::pair(140, false), {141, true}}) {
    OpenField();
    HeroDrogo& drogo = AddDrogo(level, /*isIdle=*/false);
    AddDummy({-1, 0});
    Begin();
    // Five stacks are full readiness. He is not idle here, as he has to fight to build them.
    ASSERT_TRUE(RunUntil([&] { return drogo.stackBasicDamage == 5; }, 10));
    EXPECT_EQ(drogo.IsBasicAttackCanNotDodge(), isUndodgeable);
    // The control lasts 4 s and keeps him from attacking, so no new stack can come during the 3.1
    // s in which the old ones fade.
    drogo.crowdController->TakeCC(CrowdControlData{.attacker = &drogo, .duration = 4, .isUnableToResist = true});
    RunFor(3.1f);
    EXPECT_EQ(drogo.stackBasicDamage, 0);
    EXPECT_FALSE(drogo.IsBasicAttackCanNotDodge());
  }
}

TEST_F(HeroDrogoTest, HisShieldBubbleVanishesWithHimAndComesBackWithHim) {
  // The shield comes with his later levels.
  HeroDrogo& drogo = AddDrogo(200);
  const auto& bubble = *drogo.GetNode().Find("fxShield")->Get<ParticleEffect>();
  AddEnemy(EnemyID::Jungle_2_Wolf,
           {.at = Vec2(-1, 0), .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 10'000}}});
  Begin();
  drogo.FindNextTarget();
  ASSERT_TRUE(CastAuto(drogo, 2));
  ASSERT_TRUE(RunUntil([&] { return drogo.shieldController->GetRemainingValue(ShieldId::Drogo); }, 2));
  EXPECT_TRUE(bubble.IsShown());
  // The cast is tried again until it is accepted, as he may still be busy with the shield cast.
  ASSERT_TRUE(RunUntil([&] { return CastAuto(drogo, 0); }, 2));
  ASSERT_TRUE(RunUntil([&] { return !drogo.isTargetable(); }, 2));
  EXPECT_FALSE(bubble.IsShown());
  ASSERT_TRUE(RunUntil([&] { return drogo.isTargetable(); }, 3));
  // The bubble should come back only if the shield has outlasted his absence, so that is made sure
  // of first.
  ASSERT_TRUE(drogo.shieldController->GetRemainingValue(ShieldId::Drogo));
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_TRUE(bubble.IsPlaying());
}

TEST_F(HeroDrogoTest, OnlyTheTopLevelShieldSharpensHimAndOnlyWhileItHolds) {
  // Hero level 200 has the shield at its second level, 201 at its third.
  for (const auto [level, critBonus] : {std::pair(200, 0.f), {201, 0.15f}}) {
    OpenField();
    HeroDrogo& drogo = AddDrogo(level);
    AddDummy({-1, 0});
    Begin();
    const float crit = drogo.stats.critRate;
    drogo.FindNextTarget();
    ASSERT_TRUE(CastAuto(drogo, 2));
    ASSERT_TRUE(RunUntil([&] { return drogo.shieldController->GetRemainingValue(ShieldId::Drogo); }, 2));
    EXPECT_FLOAT_EQ(drogo.stats.critRate, crit + critBonus);
    // Damage of exactly what the shield can still absorb breaks it. No time passes before the next
    // check, so the bonus has to go in that same moment.
    drogo.TakeDamage({.damage = drogo.shieldController->GetRemainingValue(ShieldType::Absorb)}, false, false);
    EXPECT_FLOAT_EQ(drogo.stats.critRate, crit);
  }
}

}  // namespace
}  // namespace qm
