#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qm {

/// Moves its node so that walls stop it. Setting the node's position directly ignores them.
class Body final : public Component {
 public:
  /// Goes there at once, sliding along any wall in the way. A body that stands inside a wall can leave it.
  void MovePosition(Vec2 position);
  /// A tween of the node that walls stop.
  Tween TweenTo(Vec2 position, float seconds);

  /// How far it keeps from walls.
  float wallDistance = 0;
  bool isStoppedByWalls = true;
  FIELDS(wallDistance, isStoppedByWalls)

 private:
  /// How far along one axis it gets from `from` towards `target` among the walls, widened by its distance.
  static float Reach(const std::vector<Rect>& walls, Vec2 from, int axis, float target);
};

}  // namespace qm
