/*
 * Moves a node up to walls rather than through them: each axis of the target is clamped in turn
 * against the widened bounds of the shown walls. Tweens pass through the same clamping at each
 * value.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"

namespace qm {

REGISTER(Body)

void Body::MovePosition(Vec2 position) {
  if (!isStoppedByWalls) return SetPosition(position);
  // Kept from call to call; the walls are gathered once for both axes.
  thread_local std::vector<Rect> walls;
  walls.clear();
  for (const Collider* collider : World::Get<PhysicsSystem>().Layer(ColliderLayer::Wall)) {
    if (collider && collider->IsShown()) walls.push_back(collider->Bounds().Expanded(wallDistance));
  }
  Vec2 reached = Position();
  // The second axis starts from where the first ended, so a body held along x still slides along
  // y.
  for (const int axis : {0, 1}) reached[axis] = Reach(walls, reached, axis, position[axis]);
  SetPosition(reached);
}

float Body::Reach(const std::vector<Rect>& walls, Vec2 from, int axis, float target) {
  constexpr float kTolerance = 0.001f;
  const int across = 1 - axis;
  for (const Rect& wall : walls) {
    if (from[across] <= wall.min[across] + kTolerance || from[across] >= wall.max[across] - kTolerance) continue;
    // Going from 0 towards 5, a wall from 3 to 4 cuts the target to 3.
    if (from[axis] <= wall.min[axis] + kTolerance) target = std::min(target, wall.min[axis]);
    if (from[axis] >= wall.max[axis] - kTolerance) target = std::max(target, wall.max[axis]);
  }
  return target;
}

Tween Body::TweenTo(Vec2 position, float seconds) {
  return Tween::Value(this, 0, 1, seconds,
                      [this, position, from = Position()](float t) { MovePosition(Lerp(from, position, t)); });
}

}  // namespace qm
