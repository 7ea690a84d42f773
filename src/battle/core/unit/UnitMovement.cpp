/*
 * Moves the unit's body, by one physics step per call in Walk or by a tween in Slide, which
 * StepAside builds on. DirectionBeside moves nothing and gives a direction that can be passed to
 * Walk.
 */
#include "battle/core/unit/UnitMovement.h"

#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseUnit.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "foundation/StaticValue.h"

namespace qm {

namespace {

/// Stepping aside takes this share of the time that walking there would.
constexpr float kAdjustTimeFactor = 0.8f;
/// A push shorter than this, squared, leaves the unit where it stands.
constexpr float kStillDirection = 1e-10f;

}  // namespace

void UnitMovement::Walk(Vec2 direction) {
  if (SqrLength(direction) < kStillDirection) return;
  // At speed 3 and a step of 0.02 seconds, a unit direction moves the body 0.06.
  unit.rigid->MovePosition(unit.Position() + direction * (unit.stats.moveSpeed * Time::FixedDelta()));
  unit.animationController->SetTimeScaleAnimMoveBySpeed();
}

Vec2 UnitMovement::DirectionBeside(const BaseUnit& other, float gap, float rise) const {
  const Vec2 offset = other.Position() - unit.Position();
  // The gap shortens the way: another unit 5 to the right with a gap of 1 gives 4 to the right,
  // and 5 to the left gives 4 to the left.
  return Normalized({offset.x > 0 ? offset.x - gap : offset.x + gap, offset.y + rise});
}

void UnitMovement::StepAside(bool isUpwards, std::function<void()> onDone) {
  unit.animationController->PlayAnimMove();
  const Vec2 step =
      Vec2(unit.isFacingRight() ? 1 : -1, isUpwards ? 1 : -1) * StaticValue::OFFSET_ADJUST_POSITION_NEAR_TARGET;
  // A step of length 2 at speed 4 takes 0.4 seconds rather than 0.5; moveSpeed must not be 0.
  Slide(unit.Position() + step, Length(step) * kAdjustTimeFactor / unit.stats.moveSpeed, std::move(onDone));
}

void UnitMovement::Slide(Vec2 point, float duration, std::function<void()> onDone) {
  unit.rigid->TweenTo(point, duration).OnComplete(&unit, std::move(onDone));
}

}  // namespace qm
