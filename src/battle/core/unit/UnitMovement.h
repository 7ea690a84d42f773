#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace qm {

class BaseUnit;

/// How a unit gets about the field: its walk, its way to a place beside another unit, and the slides that carry it.
/// The unit owns it; the unit's state machine and its reactions decide when it moves.
class UnitMovement {
 public:
  explicit UnitMovement(BaseUnit& unit) : unit(unit) {}

  /// One physics step's walk at the unit's speed; a `direction` shorter than 1 is slower.
  void Walk(Vec2 direction);
  /// Towards the spot `gap` to this unit's side of the other one, and `rise` above it.
  Vec2 DirectionBeside(const BaseUnit& other, float gap, float rise = 0) const;
  /// A short walk ahead and up or down, out of a crowd; `onDone` runs where it ends.
  void StepAside(bool isUpwards, std::function<void()> onDone);
  /// Carries the unit to `point` in so many seconds, whatever it is doing; `onDone` runs where it ends.
  void Slide(Vec2 point, float duration, std::function<void()> onDone);

 private:
  BaseUnit& unit;
};

}  // namespace qm
