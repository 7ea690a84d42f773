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
  Append(closedContacts, std::exchange(contacts, {}));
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

void Collider::ReportClosedContacts() {
  for (const Contact& contact : std::exchange(closedContacts, {})) {
    if (contact.other) onExit(*contact.other);
  }
}

void Collider::UpdateContacts(const std::vector<Ref<Collider>>& units) {
  CoverThisStep();
  const int closingsBefore = closings;
  std::erase_if(contacts, [&](const Contact& contact) {
    const bool hasLeft = !contact.IsOpen() || !covered.Overlaps(contact.other->WorldShape());
    if (hasLeft) closedContacts.push_back(contact);
    return hasLeft;
  });
  ReportClosedContacts();

  // Those inside, by address: each is open now, and none can go before the step is over, since nodes are destroyed
  // only at the end of a frame.
  thread_local std::vector<const Collider*> inside;
  inside.clear();
  for (const Contact& contact : contacts) inside.push_back(contact.other);
  for (size_t index = 0, count = units.size(); index < count && closings == closingsBefore; ++index) {
    Collider& unit = *units[index];
    if (!unit.IsShown() || Contains(inside, &unit) || !covered.Overlaps(unit.WorldShape())) continue;
    contacts.push_back({&unit, unit.closings});
    inside.push_back(&unit);
    onEnter(unit);
  }
}

void Collider::Forget(Collider& other) {
  const auto isOther = [&](const Contact& contact) { return contact.other == &other; };
  if (std::erase_if(contacts, isOther) + std::erase_if(closedContacts, isOther) > 0) onExit(other);
}

}  // namespace qm
