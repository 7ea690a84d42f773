#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace qm {

/// A convex area in world space: the hull of some points, widened by a radius.
class Shape {
 public:
  Shape() = default;
  explicit Shape(std::vector<Vec2> points, float radius = 0);

  static Shape Circle(Vec2 center, float radius);
  static Shape Box(const Rect& box, const Transform2D& transform = {});
  /// The part of the circle of radius 1 that opens along the x axis by `degrees`: at most 180, or the whole 360.
  static Shape Sector(float degrees, const Transform2D& transform);
  /// As the three above, made again in place: the room of the points is kept, since a collider's shape is made again
  /// whenever it moves.
  void MakeCircle(Vec2 center, float radius);
  void MakeBox(const Rect& box, const Transform2D& transform);
  void MakeSector(float degrees, const Transform2D& transform);

  const Rect& Bounds() const { return bounds; }
  bool Overlaps(const Shape& other) const;
  /// All that the shape covered on its way here along `travel`, into another shape whose room is reused.
  void Sweep(Vec2 travel, Shape& swept) const;

 private:
  static Rect BoundsOf(const std::vector<Vec2>& points, float radius);
  /// Of the points as they stand, as a hull.
  void Finish(float widening);
  std::optional<bool> PlainlyOverlaps(const Shape& other, float reach) const;
  /// From a point to an outline: 0 inside. Nothing for one too flat to have a side.
  std::optional<float> GapTo(Vec2 point) const;

  std::vector<Vec2> points;
  float radius = 0;
  Rect bounds;
  /// The points are the corners of a convex polygon, in order.
  bool isOutline = false;
  /// Of an outline: twice its area, positive when its corners go anticlockwise.
  float doubleArea = 0;
  /// Of a box that is still a rectangle however it was turned: its first corner, the directions of its sides from there
  /// and their lengths, in which a point's gap to it is measured directly.
  struct Rectangle {
    Vec2 corner;
    Vec2 along;
    Vec2 across;
    Vec2 size;
  };
  Rectangle rectangle;
  /// Whether `rectangle` holds; a flag rather than an optional, which would cost each file that includes this one.
  bool isRectangle = false;
};

}  // namespace qm
