/*
 * Answers overlap queries by testing one shape against each listed unit; the point, circle and box
 * forms only build that shape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace qm::Physics {

std::vector<Collider*> Overlap(const Shape& shape) {
  std::vector<Collider*> touching;
  for (Collider* unit : World::Get<PhysicsSystem>().Layer(ColliderLayer::Unit)) {
    if (unit && unit->IsShown() && shape.Overlaps(unit->WorldShape())) touching.push_back(unit);
  }
  return touching;
}

std::vector<Collider*> OverlapPoint(Vec2 point) { return Overlap(Shape::Circle(point, 0)); }

std::vector<Collider*> OverlapCircle(Vec2 center, float radius) { return Overlap(Shape::Circle(center, radius)); }

std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees) {
  // The box is centred on the origin first, so that it turns about its own centre.
  return Overlap(Shape::Box(Rect::FromCenter({0, 0}, size), Transform2D::FromPose(center, degrees)));
}

}  // namespace qm::Physics
