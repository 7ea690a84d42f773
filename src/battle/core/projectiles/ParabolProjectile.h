#pragma once

#include "engine/scene/Component.h"

namespace qm {

class BaseUnit;

/// Something thrown in an arc. Its thrower decides what happens when it lands.
class ParabolProjectile final : public Component {
 public:
  /// It hangs in the air while `unit` is paused, and catches up afterwards.
  void Active(BaseUnit* unit, Vec2 beginPoint, Vec2 endPoint, Callback<> callbackDone, Callback<> actionUpdate = {});
  /// Neither callback is called any more.
  void Deactive();

  /// Of the apex, above the straight line.
  float height = 1.2f;
  /// Seconds for each world unit of distance.
  float durationToMovePerUnit = 0.3f;
  /// Turns its up axis along the arc, as an arrow does.
  bool pointsAhead = false;
  FIELDS(height, durationToMovePerUnit, pointsAhead)

 private:
  void MoveTo(Vec2 point);
};

}  // namespace qm
