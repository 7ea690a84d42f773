/*
 * Turns crowd control into what the unit shows and does. AnimateCC interrupts the current action
 * and dispatches to one reaction by type, and RemoveCC later undoes the visual changes that some
 * of them leave behind. Forced moves run as slides or a jump whose completion callback resets the
 * action, while fear stores a destination that UpdateFear walks towards step by step. The crowd
 * controller's isPulled and isGettingUp flags are set before their motion starts and cleared in
 * its callback.
 */
#include "battle/core/unit/BaseUnit.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/play/BaseMode.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "foundation/Extensions.h"

namespace qm {

namespace {

constexpr float kFearArrivalDistance = 0.1f;

// The distance counts from the caster, not from the unit: with the caster at x = 0 and the unit at
// x = 1, the point lies between x = 2.5 and x = 4. With no caster there is no direction to flee
// in, so a random point around the unit serves.
Vec2 FleePoint(Vec2 from, const BaseUnit* caster) {
  if (!caster) return Extensions::GetRandomPointAround(from, 2, 3);
  return caster->Position() + Normalized(from - caster->Position()) * Random::Range(2.5f, 4.f);
}

}  // namespace

Vec2 BaseUnit::ClampInMap(Vec2 point) { return CurrentMode().map->ClampPointInMap(point); }

void BaseUnit::AnimateCC(const CrowdControlData& ccData) {
  InterruptAction();
  switch (ccData.type) {
    case CrowdControlType::Stun: return Stun();
    case CrowdControlType::Freeze: return Freeze();
    case CrowdControlType::Paralyze: return Paralyze();
    case CrowdControlType::Rooted: return Rooted();
    // A taunt without an attacker has nobody to aim at, so it merely resets the action.
    case CrowdControlType::Taunted: return ccData.attacker ? Taunted(ccData.attacker->battleId) : ResetAction(true);
    case CrowdControlType::KnockBack: return KnockBack(ccData.attacker, ccData.value, ccData.duration);
    case CrowdControlType::KnockDown: return KnockDown();
    case CrowdControlType::KnockUp: return KnockUp(ccData.value, ccData.duration);
    case CrowdControlType::Silent: return Silence();
    case CrowdControlType::SilentUltimate: return;
    case CrowdControlType::Disarm: return Disarm();
    case CrowdControlType::Charm: return Charm();
    case CrowdControlType::Hex: return Hex();
    case CrowdControlType::Fear: return Fear(ccData.attacker);
  }
}

void BaseUnit::RemoveCC(CrowdControlType type) {
  // KnockDown leaves before the reset below because GetUp plays its own animation and resets the
  // action when that ends.
  if (type == CrowdControlType::KnockDown) return GetUp();
  animationController->Reset();
  if (type == CrowdControlType::Freeze) {
    animationController->Freeze(false);
  } else if (type == CrowdControlType::Taunted) {
    animationController->SetDefaultColor();
  } else if (type == CrowdControlType::Hex) {
    animationController->ActiveMeshRenderer(true);
    if (hpBar) hpBar->Resume();
    ReloadStats();
  }
}

void BaseUnit::Stun() {
  animationController->Reset();
  ShowFxCC(CrowdControlType::Stun, FxController::Instance().fxStun, presentation.OverHead(-0.2f));
}

void BaseUnit::Paralyze() {
  animationController->Reset();
  ShowFxCC(CrowdControlType::Paralyze, FxController::Instance().fxParalyze, Position());
}

void BaseUnit::Freeze() { animationController->Freeze(true); }

void BaseUnit::Rooted() {
  animationController->Reset();
  ShowFxCC(CrowdControlType::Rooted, FxController::Instance().fxRooted, Position());
}

// The taunter is looked up by id, and if it is not found the unit keeps its present target.
void BaseUnit::Taunted(int attackerBattleId) {
  BaseUnit* taunter = GameController::Instance().GetUnitByBattleId(attackerBattleId);
  if (!taunter) return;
  ResetAction(true);
  SetTarget(taunter);
  animationController->ResetColorByCC();
}

void BaseUnit::Silence() { ShowFxCC(CrowdControlType::Silent, FxController::Instance().fxSilent, Position()); }

void BaseUnit::Disarm() {
  // UnitCombat::Swing holds isAttacking until the rest after the swing is over, so the flag can be
  // true between swings too.
  if (isAttacking) ResetAction(true);
  ShowFxCC(CrowdControlType::Disarm, FxController::Instance().fxDisarm, presentation.OverHead(0.4f));
}

void BaseUnit::Charm() {
  ShowFxCC(CrowdControlType::Charm, FxController::Instance().fxCharm, presentation.OverHead(-0.2f));
}

void BaseUnit::Hex() {
  animationController->Reset();
  animationController->ActiveMeshRenderer(false);
  if (hpBar) hpBar->Pause();
  ShowFxCC(CrowdControlType::Hex, FxController::Instance().fxHex, Position());
  RemoveBuffs();
}

void BaseUnit::Fear(const BaseUnit* caster) {
  if (hpBar) ShowFxCC(CrowdControlType::Fear, FxController::Instance().fxFear, presentation.OverHead(0.2f));
  // Clamped because the chosen point may fall outside the map, where the unit could not arrive.
  crowdController->fearMovePoint = ClampInMap(FleePoint(Position(), caster));
  Face(crowdController->fearMovePoint);
  StopMove();  // Or it would go on chasing its target, faster than it flees.
  SetState(BattleState::Fear);
}

// Arrival does not end the fear: within 0.1 of the point the unit idles but stays in the Fear
// state until something else changes it. The tolerance also spares it from stepping back and forth
// over the exact point.
void BaseUnit::UpdateFear() {
  if (state != BattleState::Fear || !isEnableMove()) return;
  const Vec2 point = crowdController->fearMovePoint;
  if (VectorUtils::IsInRange(Position(), point, kFearArrivalDistance)) {
    animationController->PlayAnimIdle();
  } else {
    animationController->PlayAnimMove();
    movement.Walk(Normalized(point - Position()));
  }
  Face(point);
}

// Returns false, with nothing changed, for a unit that is dead, immune or barred from pulls.
// Otherwise isPulled stays set until the slide completes. The point is used as given, without the
// clamping that KnockBack does.
bool BaseUnit::Pulled(Vec2 point, float duration) {
  if (isDead() || isImmuneCC() || crowdController->isDisablePull()) return false;
  crowdController->isPulled = true;
  animationController->Reset();
  animationController->PlayAnimIdle();
  movement.Slide(point, duration, [this] {
    crowdController->isPulled = false;
    ResetAction(true);
  });
  return true;
}

void BaseUnit::KnockBack(Vec2 direction, float range, float duration) {
  animationController->Reset();
  animationController->PlayAnimIdle();
  // From x = 3, a direction of (1, 0) and a range of 2 aim at x = 5 before clamping. A push
  // shortened by the map edge still takes the full duration, so it moves more slowly.
  movement.Slide(ClampInMap(Position() + direction * range), duration, [this] { ResetAction(false); });
}

// Pushes straight away from the attacker, or, without one, against the unit's facing: a unit
// facing right goes towards (-1, 0).
void BaseUnit::KnockBack(const BaseUnit* attacker, float range, float duration) {
  const Vec2 backwards(isFacingRight() ? -1 : 1, 0);
  KnockBack(attacker ? Normalized(Position() - attacker->Position()) : backwards, range, duration);
}

// Nothing here gets the unit up again; that happens when RemoveCC is called with KnockDown.
void BaseUnit::KnockDown() {
  animationController->Reset();
  animationController->PlayAnimKnockDown();
  if (hpBar) hpBar->Hide();
}

void BaseUnit::KnockUp(float high, float duration) {
  animationController->Reset();
  animationController->PlayAnimKnockUp();
  // The jump ends at the position where it began, so it lifts the unit without carrying it
  // anywhere.
  Tween::Jump(GetNode(), Position(), duration, high).OnComplete(this, [this] { ResetAction(true); });
}

void BaseUnit::GetUp() {
  // A unit that died while down stays down.
  if (isDead()) return;
  crowdController->isGettingUp = true;
  animationController->PlayAnimGetUp({this, [this] {
                                        crowdController->isGettingUp = false;
                                        UpdateHealthBar();
                                        ResetAction(true);
                                      }});
}

}  // namespace qm
