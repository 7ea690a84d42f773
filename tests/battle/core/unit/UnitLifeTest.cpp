/*
 * Checks the state a unit carries through its life: HP and energy, the moves between battle
 * states, crowd control, and what death and a second life keep or clear. The tests set fields such
 * as hp, energy or stats directly, call one operation and read the result, running time only where
 * a movement has to play out. The duel's hero and foe serve for most of this, and further idle
 * foes are added where each case needs an untouched unit.
 */
#include "battle/core/DuelTest.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/HealthBar.h"
#include "foundation/StaticValue.h"

namespace qm {
namespace {

using UnitLifeTest = DuelTest;

TEST_F(UnitLifeTest, HpAndEnergyStayWithinTheirBounds) {
  OpenDuel();
  foe->SetHp(-5);
  EXPECT_EQ(foe->hp, 0);
  foe->SetHp(1e9f);
  EXPECT_EQ(foe->hp, kHp);

  hero->energy = 900;
  // 900 + 300 would be 1200; the surplus above the capacity is lost, not kept for later.
  hero->AdjustEnergy(300, true);
  EXPECT_EQ(hero->energy, StaticValue::ENERGY_CAPACITY);
  hero->AdjustEnergy(-2000);
  EXPECT_EQ(hero->energy, 0);
}

TEST_F(UnitLifeTest, RegenerationIsAShareOfTheWhole) {
  OpenDuel();
  // The base is a hundredth of the full amount, and the rate adds to 1: HP gets 10 x 1.5 = 15,
  // while energy gets 10 and, with a rate of 1, 10 x 2 = 20.
  hero->stats.regenMaxEnergy = 0.01f;
  hero->stats.regenMaxHp = 0.01f;
  hero->stats.regenHpRate = 0.5f;
  EXPECT_FLOAT_EQ(hero->GetEnergyRegenPerSecond(), 10);
  EXPECT_FLOAT_EQ(hero->GetHpRegenPerSecond(), 15);
  hero->stats.regenEnergyRate = 1;
  EXPECT_FLOAT_EQ(hero->GetEnergyRegenPerSecond(), 20);
}

TEST_F(UnitLifeTest, FallingToLowHpReloadsTheStatsOnce) {
  OpenDuel();
  // A value no reload would produce: if attack still holds it, the stats were left alone.
  constexpr float kMarked = 12345;
  foe->stats.attack = kMarked;
  // Leaves 31 % of the HP, just above the mark.
  Hurt(*foe, 0.69f * kHp);
  EXPECT_EQ(foe->stats.attack, kMarked);
  // Now 30 % is left, which counts as low and overwrites the marked value.
  Hurt(*foe, 0.01f * kHp);
  EXPECT_NE(foe->stats.attack, kMarked);
  foe->stats.attack = kMarked;
  // At 20 % the unit is still low but has not newly become so, hence no second reload.
  Hurt(*foe, 0.1f * kHp);
  EXPECT_EQ(foe->stats.attack, kMarked);
}

TEST_F(UnitLifeTest, ARefusedStateChangeChangesNothing) {
  OpenDuel();
  // In a row, None as the new state means that no change is requested and one ordinary behaviour
  // tick runs instead.
  const struct {
    const char* name;
    std::function<void(BaseUnit&)> arrange;
    BattleState newState;
    BattleState expected;
  } cases[] = {
      {"a fresh unit idles on its first tick", [](BaseUnit&) {}, BattleState::None, BattleState::Idle},
      {"a disarmed unit idles in place of a swing",
       [&](BaseUnit& unit) { unit.crowdController->TakeCC({hero, CrowdControlType::Disarm, 5, 1}); },
       BattleState::Attack, BattleState::Idle},
      {"a knocked-down unit stays put",
       [&](BaseUnit& unit) { unit.crowdController->TakeCC({hero, CrowdControlType::KnockDown, 5, 1}); },
       BattleState::Idle, BattleState::None},
      {"a dead unit stays dead", [](BaseUnit& unit) { unit.Die(); }, BattleState::Idle, BattleState::Die},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A new unit for each row, so controls or a death from one case cannot reach the next.
    BaseEnemy& unit = AddIdleFoe({2, 2});
    RoundOff(unit);
    // Gives the disarmed unit someone to swing at, so the lack of a target cannot be what makes it
    // idle.
    unit.SetTarget(hero);
    row.arrange(unit);
    if (row.newState == BattleState::None) {
      unit.UpdateBehavior();
    } else {
      unit.ChangeState(row.newState);
    }
    EXPECT_EQ(unit.state, row.expected);
    // A change that set its flags before being refused would be caught here, even with the right
    // state.
    EXPECT_FALSE(unit.isAttacking);
    EXPECT_FALSE(unit.isMoving);
  }
}

TEST_F(UnitLifeTest, AUnitStepsAsideAheadAndDownThenIdlesButARootedOneStaysPut) {
  OpenDuel();
  BaseEnemy& rooted = AddIdleFoe({-2, 2});
  RoundOff(rooted);
  rooted.crowdController->TakeCC({hero, CrowdControlType::Rooted, 5, 1});
  // Ahead means the way the unit faces; turned right, its x has to grow.
  foe->Face(true);
  const Vec2 start = foe->Position();
  const Vec2 rootedStart = rooted.Position();

  foe->ChangeState(BattleState::AdjustPosition);
  rooted.ChangeState(BattleState::AdjustPosition);
  // A step of 0.6 ahead and 0.6 down takes 0.8 of the time that walking it would: 0.34 s at 2 units a second.
  RunFor(0.3f);
  EXPECT_EQ(foe->state, BattleState::AdjustPosition);
  RunFor(0.1f);
  EXPECT_NEAR(foe->Position().x, start.x + 0.6f, 1e-3);
  EXPECT_NEAR(foe->Position().y, start.y - 0.6f, 1e-3);
  EXPECT_EQ(foe->state, BattleState::Idle);
  EXPECT_EQ(rooted.Position(), rootedStart);
  // The rooted unit takes on the state but never finishes the step, so it does not go on to idle
  // as the other does.
  EXPECT_EQ(rooted.state, BattleState::AdjustPosition);
}

TEST_F(UnitLifeTest, ADeadUnitKeepsItsTargetThroughAReset) {
  OpenDuel();
  foe->SetTarget(hero);
  foe->Die();
  // For a living unit a reset may choose anew; a dead one must keep what it had when it fell.
  foe->ResetAction(true);
  EXPECT_EQ(foe->target, hero);
}

TEST_F(UnitLifeTest, ASecondLifeKeepsOnlyTheDamageTaken) {
  OpenDuel();
  // These lines fill each total in turn: healing, damage dealt, shield absorption and damage
  // taken. The last hit has to get through the shield of 10 and kill.
  foe->GetHeal(nullptr, 10);
  hero->TakeAttack(foe->SkillHit(1));
  foe->shieldController->TakeShield({foe, ShieldId::Rudy, ShieldType::Absorb, 1, 10, 9});
  foe->TakeAttack(hero->SkillHit(100).Unblockable());
  ASSERT_TRUE(foe->isDead());
  // The product is zero if any one of the three is, so this one check proves that the zeros below
  // come from clearing.
  ASSERT_GT(foe->totalShieldAbsorbDamage * foe->totalHeal * foe->totalDamageDealt, 0);
  // Read after death and before Active, because this total alone has to survive the return.
  const float taken = foe->totalDamageTaken;
  foe->Active(foe->Position());
  EXPECT_EQ(foe->totalDamageTaken, taken);
  EXPECT_EQ(foe->totalDamageDealt, 0);
  EXPECT_EQ(foe->totalHeal, 0);
  EXPECT_EQ(foe->totalShieldAbsorbDamage, 0);
}

TEST_F(UnitLifeTest, EachControlShowsItsMarkerAtItsPlace) {
  OpenDuel();
  using enum CrowdControlType;
  const struct {
    CrowdControlType type;
    // Height relative to the health bar; without a value the marker belongs at the unit's own
    // position.
    std::optional<float> aboveBar;
  } cases[] = {{Stun, -0.2f},  {Disarm, 0.4f}, {Charm, -0.2f}, {Fear, 0.2f},
               {Paralyze, {}}, {Rooted, {}},   {Silent, {}},   {Hex, {}}};
  for (const auto& row : cases) {
    SCOPED_TRACE(ToString(row.type));
    BaseEnemy& unit = AddIdleFoe({2, 2});
    unit.crowdController->TakeCC({hero, row.type, 5, 1});
    const BaseFx* marker = unit.crowdController->remainingFxInstances.GetOr(row.type);
    // Stops the test before the marker is used, should the control have left none.
    ASSERT_NE(marker, nullptr);
    const Vec2 expected = row.aboveBar ? unit.hpBar->Position() + Vec2(0, *row.aboveBar) : unit.Position();
    EXPECT_NEAR(Distance(marker->Position(), expected), 0, 1e-3);
  }
}

TEST_F(UnitLifeTest, AFearWithoutACasterSendsTheUnitAShortWayOff) {
  OpenDuel();
  const Vec2 start = foe->Position();
  // With no caster there is nobody to run from, so the point to run to has to be chosen without
  // one.
  foe->crowdController->TakeCC({nullptr, CrowdControlType::Fear, 9, 1});
  const Vec2 point = foe->crowdController->fearMovePoint;
  EXPECT_EQ(foe->state, BattleState::Fear);
  // The small margin allows for rounding when the point lies at the full distance of 3.
  EXPECT_LE(Distance(start, point), 3 + 1e-3f);
  RunFor(4);
  EXPECT_NEAR(Distance(foe->Position(), point), 0, 0.2f);
  // The unit has reached its point, yet the 9 seconds are not over: arriving does not end the
  // fear.
  EXPECT_EQ(foe->state, BattleState::Fear);
}

}  // namespace
}  // namespace qm
