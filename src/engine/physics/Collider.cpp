#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/core/Lists.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Prefab.h"

namespace qm {
namespace {

/// An area that goes further in one step was put there, and touched nothing on the way.
constexpr float kLongestSweep = 2;

bool IsRound(const Transform2D& transform) {
  constexpr float kTolerance = 0.0001f;
  return std::abs(SqrLength(transform.xAxis) - SqrLength(transform.yAxis)) < kTolerance &&
         std::abs(Dot(transform.xAxis, transform.yAxis)) < kTolerance;
}

}  // namespace

REGISTER(Collider)
REGISTER_ELEMENT(collider, Collider)

void Collider::OnShow() { World::Get<PhysicsSystem>().Enlist(*this); }

void Collider::OnHide() {
  World::Get<PhysicsSystem>().NoteClosed();
  ++closings;
  lastStepPosition.reset();
  for (const Contact& contact : std::exchange(contacts, {})) closedContacts.push_back(contact);
}

// There is no next step in which both sides would still exist, so these exits are reported at once.
void Collider::OnDestroy() {
  World::Get<PhysicsSystem>().NoteClosed();
  ReportClosedContacts();
  if (layer == ColliderLayer::Unit) World::Get<PhysicsSystem>().Withdraw(*this);
}

// Against the collider's own members, one by one: a key made to compare would lie in pieces on the stack, and a load
// across them would wait for each to be stored.
bool Collider::ShapeKey::Matches(const Collider& collider, uint32_t stamp) const {
  const auto same = [](const auto& first, const auto& second) {
    return std::memcmp(&first, &second, sizeof(first)) == 0;
  };
  return transformStamp == stamp && shape == collider.shape && same(offset, collider.offset) &&
         same(radius, collider.radius) && same(size, collider.size) && same(angle, collider.angle);
}

const Shape& Collider::WorldShape() const {
  const uint32_t stamp = GetNode().TransformStamp();
  if (!shapeKey || !shapeKey->Matches(*this, stamp)) {
    shapeKey = ShapeKey{stamp, shape, offset, radius, size, angle};
    MakeShape(worldShape);
  }
  return worldShape;
}

void Collider::MakeShape(Shape& into) const {
  const Transform2D& world = GetNode().WorldTransform();
  if (shape == ColliderShape::Box) return into.MakeBox(Rect::FromCenter(offset, size), world);
  const Transform2D disc =
      world * Transform2D::FromPose(offset, 0, shape == ColliderShape::Ellipse ? size / 2.f : Vec2(radius));
  switch (shape) {
    case ColliderShape::Cone: return into.MakeSector(angle, disc);
    case ColliderShape::HalfCircle: return into.MakeSector(180, disc);
    default:
      if (IsRound(disc)) return into.MakeCircle(disc.origin, Length(disc.xAxis));
      return into.MakeSector(360, disc);
  }
}

void Collider::CoverThisStep() {
  const Vec2 travel = Position() - lastStepPosition.value_or(Position());
  lastStepPosition = Position();
  if (travel == Vec2(0) || Length(travel) > kLongestSweep) {
    covered = WorldShape();
  } else {
    WorldShape().Sweep(travel, covered);
  }
}

}  // namespace qm
