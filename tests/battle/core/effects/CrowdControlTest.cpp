/*
 * Checks what crowd controls forbid, when they land, how they combine and that units recover from
 * them. The tests send controls to a unit's crowdController through TakeCC, let simulated time
 * pass with RunFor or RunUntil, and then read the controller's flags or the unit's state, target
 * and position. The run times sit a little before or after the moment a control ends, so changing
 * a duration means moving the waits with it. The later tests add units that fight back, since the
 * idle foe cannot show whether acting resumes.
 */
#include "battle/core/DuelTest.h"
#include "battle/core/presentation/HealthBar.h"
#include "engine/animation/Skeleton.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

using enum CrowdControlType;

class CrowdControlTest : public DuelTest {
 protected:
  // GoogleTest builds a new fixture for each test, so they start from a fresh duel with the hero
  // at (0, 0) and the foe at (1, 0).
  CrowdControlTest() { OpenDuel(); }

  CrowdControlController& Controls() { return *foe->crowdController; }
  // Passes a rate of 1, so the control lands unless resistance, immunity or another control
  // prevents it. A value of 0 leaves out the type's extra, such as the damage that breaks a
  // freeze.
  void Apply(CrowdControlType type, float seconds, float value = 0) {
    Controls().TakeCC({hero, type, seconds, 1, value});
  }
};

TEST_F(CrowdControlTest, EachTypeForbidsItsOwnThingsUntilItEnds) {
  const struct {
    CrowdControlType type;
    bool canMove, canAttack, canCast, canBeKnocked;
  } cases[] = {
      {Stun, false, false, false, true},       {Freeze, false, false, false, false},
      {Paralyze, false, false, false, false},  {Rooted, false, true, true, false},
      {Taunted, true, true, false, true},      {KnockBack, false, false, false, false},
      {KnockDown, false, false, false, false}, {KnockUp, false, false, false, false},
      {Silent, true, true, false, true},       {SilentUltimate, true, true, true, true},
      {Disarm, true, false, true, true},       {Charm, true, true, true, true},
      {Hex, false, false, false, false},       {Fear, true, false, false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(ToString(row.type));
    Apply(row.type, 1, 0.5f);
    // 0.85 seconds is inside the one-second control and the next 0.35 lead past its end. The foe
    // is shared by all rows, so a control that lingered would spoil the row after it.
    RunFor(0.85f);
    EXPECT_EQ(foe->isEnableMove(), row.canMove);
    EXPECT_EQ(foe->isEnableAttack(), row.canAttack);
    EXPECT_EQ(foe->isEnableSkill(), row.canCast);
    EXPECT_EQ(!Controls().isDisableKnock(), row.canBeKnocked);
    RunFor(0.35f);
    EXPECT_TRUE(Controls().remainingCCData.empty());
    EXPECT_TRUE(Controls().remainingFxInstances.empty());
    // Leaves time to recover from the control. A time scale still at 0 afterwards would mean the
    // animation had stayed frozen.
    RunFor(1);
    EXPECT_EQ(foe->state, BattleState::None);
    EXPECT_GT(foe->animationController->skeletonAnimation->TimeScale(), 0);
  }
}

TEST(CrowdControlChance, MovesWithPierceAgainstResistance) {
  // The results fit rate * (1 + pierce - resistance), with the bracket held between 0 and 2: 1 *
  // (1 + 0.1 - 0.6) = 0.5, a bracket of -0.5 counts as 0, and one of 3 counts as 2, giving 0.7 * 2
  // = 1.4. The product itself may exceed 1.
  EXPECT_FLOAT_EQ(CrowdControlController::LandingChance(1, 0.1f, 0.6f), 0.5f);
  EXPECT_FLOAT_EQ(CrowdControlController::LandingChance(1, 0, 1.5f), 0);
  EXPECT_FLOAT_EQ(CrowdControlController::LandingChance(0.7f, 2, 0), 1.4f);
}

TEST_F(CrowdControlTest, OnlyImmunityStopsTheIrresistible) {
  foe->stats.controlResistance = 5;
  Apply(Stun, 1);
  EXPECT_FALSE(Controls().isStunned());
  // Lands even with a rate of 0 and a resistance of 5, as isUnableToResist skips the chance.
  Controls().TakeCC({.attacker = hero, .type = Stun, .duration = 1, .rate = 0, .isUnableToResist = true});
  EXPECT_TRUE(Controls().isStunned());
  foe->stats.controlImmune = 1;
  // Silent is used because the stun above still holds and could not show that a new control was
  // refused.
  Controls().TakeCC({.attacker = hero, .type = Silent, .duration = 1, .isUnableToResist = true});
  EXPECT_FALSE(Controls().isSilenced());
}

TEST_F(CrowdControlTest, TheIrresistibleStillYieldsToAHexAndToWhatForbidsKnocks) {
  const struct {
    CrowdControlType holding, offered;
  } cases[] = {{Hex, Stun}, {Hex, Taunted}, {Rooted, KnockUp}, {Freeze, KnockBack}, {KnockDown, KnockUp}};
  for (const auto& row : cases) {
    SCOPED_TRACE(ToString(row.holding) + " then " + ToString(row.offered));
    // Clears the previous pair, whose holding control would otherwise last 5 seconds and affect
    // this one.
    Controls().Reset();
    Apply(row.holding, 5);
    Controls().TakeCC({.attacker = hero, .type = row.offered, .duration = 1, .value = 1, .isUnableToResist = true});
    EXPECT_FALSE(Controls().Has(row.offered));
  }
}

TEST_F(CrowdControlTest, TheLongerOfTwoHoldsAndAPauseDoesNotCount) {
  Apply(Stun, 1);
  Apply(Stun, 2);
  foe->Pause();
  RunFor(3);
  foe->Resume();
  // The pause took none of the 2 seconds, so at 1.7 the stun still holds, and at 2.4 it is over.
  // Durations that added up to 3 would still hold then.
  RunFor(1.7f);
  EXPECT_TRUE(Controls().isStunned());
  RunFor(0.7f);
  EXPECT_FALSE(Controls().isStunned());
}

TEST_F(CrowdControlTest, AHexStripsBuffsAndKeepsOtherControlsOut) {
  foe->buffController->TakeBuffs({hero, {StatModifierType::Haste, 10}, 9});
  Apply(Hex, 1);
  Apply(Stun, 5);
  // A hex lets another hex through and takes the longer time: 1.5 seconds later the first would
  // have ended, but this one holds.
  Apply(Hex, 2);
  EXPECT_EQ(foe->stats.haste, 0);
  EXPECT_FALSE(Controls().isStunned());
  RunFor(1.5f);
  EXPECT_TRUE(Controls().isHex());
}

TEST_F(CrowdControlTest, TheFirstTauntKeepsItsTarget) {
  // Stands 0.2 from the foe against the hero's 1, so distance alone would make it the target.
  // While the foe goes for the hero, the first taunt must be deciding.
  BaseHero& nearer = AddHero(HeroID::Kenji, {.at = Vec2(1.2f, 0), .isIdle = true});
  Apply(Taunted, 1);
  Controls().TakeCC({&nearer, Taunted, 5});
  foe->FindNextTarget();
  EXPECT_EQ(foe->target, hero);
  RunFor(1.3f);
  foe->FindNextTarget();
  EXPECT_EQ(foe->target, &nearer);
}

TEST_F(CrowdControlTest, DamageBreaksOnlyAFreezeWithAValue) {
  Apply(Freeze, 9, 100);
  Hurt(*foe, 60);
  EXPECT_TRUE(Controls().isFrozen());
  // Neither hit reaches 100 alone, but the damage adds up and 60 + 50 breaks the freeze.
  Hurt(*foe, 50);
  EXPECT_FALSE(Controls().isFrozen());
  Apply(Freeze, 9);
  Hurt(*foe, 500);
  EXPECT_TRUE(Controls().isFrozen());
}

TEST_F(CrowdControlTest, AKnockBackKeepsTheTargetAndAKnockUpDropsIt) {
  foe->SetTarget(hero);
  // Pushes the foe 1.5 away from the hero, from x = 1 to 2.5. A pull is refused while the push is
  // under way.
  Apply(KnockBack, 0.3f, 1.5f);
  EXPECT_FALSE(foe->Pulled(At({0, 0}), 1));
  RunFor(0.6f);
  EXPECT_NEAR(Distance(foe->Position(), At({2.5f, 0})), 0, 1e-3);
  EXPECT_EQ(foe->target, hero);

  Apply(KnockUp, 1, 2);
  // Halfway through the second the foe is at the top of its flight, at the height of 2 given as
  // the value. It comes down where it took off.
  RunFor(0.5f);
  EXPECT_NEAR(foe->Position().y, At({0, 2}).y, 0.05);
  RunFor(0.8f);
  EXPECT_NEAR(Distance(foe->Position(), At({2.5f, 0})), 0, 1e-3);
  EXPECT_EQ(foe->target, nullptr);
}

TEST_F(CrowdControlTest, AKnockedDownUnitActsAgainOnlyOnceItHasGotUp) {
  BaseEnemy& brute = AddFoe({.at = Vec2(0.8f, 0), .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}});
  ASSERT_TRUE(RunUntil([&] { return brute.state == BattleState::Attack; }));
  brute.crowdController->TakeCC({hero, KnockDown, 0.5f});
  bool hasActedWhileDown = false;
  // The condition also serves as a probe: it runs repeatedly while the unit is down, noting any
  // action or visible hp bar, and ends the wait once the knock-down is over.
  ASSERT_TRUE(RunUntil([&] {
    if (!brute.crowdController->isKnockedDown()) return true;
    hasActedWhileDown = hasActedWhileDown || brute.state != BattleState::None || brute.hpBar->IsActiveSelf();
    return false;
  }));
  EXPECT_FALSE(hasActedWhileDown);
  EXPECT_TRUE(brute.hpBar->IsActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return brute.state == BattleState::Attack; }, 1));
}

TEST_F(CrowdControlTest, ACharmedUnitTurnsOnItsOwnSide) {
  BaseEnemy& comrade = AddIdleFoe({3, 0});
  Apply(Charm, 5);
  foe->FindNextTarget();
  EXPECT_EQ(foe->target, &comrade);
  EXPECT_TRUE(comrade.CanTakeDamageFrom(foe));
  // The charm works one way: the charmed foe may hurt its comrade, but the comrade may not strike
  // back.
  EXPECT_FALSE(foe->CanTakeDamageFrom(&comrade));
}

TEST_F(CrowdControlTest, AUnitFrightenedInMidChaseRunsAway) {
  BaseEnemy& chaser = AddFoe({.at = Vec2(-2.2f, 0)});
  ASSERT_TRUE(RunUntil([&] { return chaser.isMoving; }));
  const float before = Distance(chaser.Position(), hero->Position());
  chaser.crowdController->TakeCC({hero, Fear, 2});
  // Half of the fear's 2 seconds, so the distance is measured while the unit is still fleeing.
  RunFor(1);
  EXPECT_GT(Distance(chaser.Position(), hero->Position()), before);
}

TEST_F(CrowdControlTest, NoHailOfControlsLeavesAFighterStuck) {
  const Fighter fighter{.level = 21, .modifiers = {{StatModifierType::ScaleMaxHp, 1e4f}}, .autoCasts = true};
  OpenField({.mode = GameMode::Arena});
  const UnitList fighters = {&AddHero(HeroID::Kenji, fighter), &AddHero(HeroID::Kenji, fighter),
                             &AddRival(HeroID::Kenji, fighter), &AddRival(HeroID::Kenji, fighter)};
  for (int round = 0; round < 400; ++round) {
    const CrowdControlType type = Random::Pick(EnumValues<CrowdControlType>());
    // Victim and attacker are drawn separately, so a unit may be controlled by an ally or by
    // itself. Controls last up to 1 second and a new one comes after 0.15, so they overlap in many
    // orders.
    RandomUnit(fighters)->crowdController->TakeCC({RandomUnit(fighters), type, Random::Range(0.1f, 1.f), 1, 1});
    RunFor(0.15f);
  }
  // Longer than the longest control, so what still holds a fighter back after this is a state that
  // was not cleaned up.
  RunFor(2);
  for (BaseUnit* unit : fighters) {
    EXPECT_TRUE(RunUntil([&] { return unit->state == BattleState::Attack && unit->isTargetable(); }, 10));
  }
}

TEST_F(CrowdControlTest, AControlledUnitStillFallsAndLeavesTheField) {
  for (const CrowdControlType type : {Freeze, KnockDown, KnockUp, Hex}) {
    BaseEnemy& victim = AddIdleFoe({2, 1});
    victim.crowdController->TakeCC({hero, type, 5, 1, 1});
    victim.Die();
    // The limit of 4 seconds is below the control's 5, so a death that waited for the control to
    // run out would fail.
    EXPECT_TRUE(RunUntil([&] { return !victim.IsActive(); }, 4)) << ToString(type);
  }
}

}  // namespace
}  // namespace qm
