#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace qm {

NAMED_ENUM(ColliderShape, Circle, Ellipse, Box, Cone, HalfCircle);

/// An `Area` is a trigger that reports the `Unit` colliders in it. A `Wall` is an upright box that stops a `Body`.
NAMED_ENUM(ColliderLayer, Area, Unit, Wall);

/// `<collider>`: a shape that is turned, scaled and mirrored with its node. It is open while it is shown.
///
/// An area reports in the physics step only, exits before entries. So a freshly opened one is empty, and one step later
/// reports all that stands in it. Closing either side reports an exit.
class Collider final : public Component {
 public:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  const Shape& WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }

  ColliderLayer layer = ColliderLayer::Area;
  ColliderShape shape = ColliderShape::Circle;
  /// The centre; for a cone or a half circle, which open along the x axis, the tip.
  Vec2 offset{0, 0};
  /// Of a circle, cone or half circle.
  float radius = 0.5f;
  /// The full width and height of a box or an ellipse.
  Vec2 size{1, 1};
  /// The full opening of a cone, at most 180 degrees.
  float angle = 60;

  Signal<Collider&> onEnter;
  Signal<Collider&> onExit;

 private:
  friend class PhysicsSystem;

  /// Tells one opening of a collider from the next.
  struct Contact {
    bool IsOpen() const { return other && other->IsShown() && other->closings == closings; }

    Ref<Collider> other;
    int closings;
  };

  /// All that the world shape is made from: the node's transform by its stamp. Numbers are told apart by their bytes,
  /// which makes a shape again at worst where they are equal yet written differently, as 0 and -0.
  struct ShapeKey {
    bool Matches(const Collider& collider, uint32_t stamp) const;

    uint32_t transformStamp;
    ColliderShape shape;
    Vec2 offset;
    float radius;
    Vec2 size;
    float angle;
  };

  void MakeShape(Shape& into) const;
  /// Into `covered`, whose room is kept from step to step.
  void CoverThisStep();
  void ReportClosedContacts();
  void UpdateContacts(const std::vector<Ref<Collider>>& units);
  void Forget(Collider& other);

  std::vector<Contact> contacts;
  std::vector<Contact> closedContacts;
  std::optional<Vec2> lastStepPosition;
  int closings = 0;
  bool isListed = false;
  mutable std::optional<ShapeKey> shapeKey;
  mutable Shape worldShape;
  /// What the area swept over in this step, as its contacts are updated.
  Shape covered;

  FIELDS(layer, shape, offset, radius, size, angle)
};

}  // namespace qm
