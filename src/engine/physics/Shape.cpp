#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/Lists.h"

namespace qm {
namespace {

constexpr float kDegreesPerEdge = 15;

/// Into a buffer that is kept, since overlaps are tested for many pairs in every step.
const std::vector<b2Vec2>& ToBox2d(const std::vector<Vec2>& points, std::vector<b2Vec2>& buffer) {
  buffer.resize(points.size());
  std::ranges::transform(points, buffer.begin(), [](Vec2 point) { return b2Vec2(point.x, point.y); });
  return buffer;
}

float GapBetweenHulls(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
  if (first.size() == 1 && second.size() == 1) return Distance(first[0], second[0]);
  thread_local std::vector<b2Vec2> firstBuffer, secondBuffer;
  const std::vector<b2Vec2>& a = ToBox2d(first, firstBuffer);
  const std::vector<b2Vec2>& b = ToBox2d(second, secondBuffer);
  b2DistanceInput input{};
  input.proxyA.Set(a.data(), Count(a), 0);
  input.proxyB.Set(b.data(), Count(b), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace

Shape::Shape(std::vector<Vec2> hull, float radius)
    : points(std::move(hull)), radius(radius), bounds{points.at(0), points.at(0)} {
  for (const Vec2& point : points) bounds = bounds.Union({point, point});
  bounds = bounds.Expanded(radius);
}

Shape Shape::Circle(Vec2 center, float radius) { return Shape({center}, radius); }

Shape Shape::Box(const Rect& box, const Transform2D& transform) {
  return Shape({transform.Apply(box.min), transform.Apply(Vec2(box.max.x, box.min.y)), transform.Apply(box.max),
                transform.Apply(Vec2(box.min.x, box.max.y))});
}

Shape Shape::Sector(float degrees, const Transform2D& transform) {
  const int edges = std::max(CeilToInt(degrees / kDegreesPerEdge), 1);
  std::vector<Vec2> points = {transform.origin};
  for (int corner = 0; corner <= edges; ++corner) {
    points.push_back(
        transform.Apply(DirectionOf(degrees * (static_cast<float>(corner) / static_cast<float>(edges) - 0.5f))));
  }
  return Shape(std::move(points));
}

bool Shape::Overlaps(const Shape& other) const {
  constexpr float kTouching = 0.0001f;
  return bounds.Overlaps(other.bounds) && GapBetweenHulls(points, other.points) <= radius + other.radius + kTouching;
}

Shape Shape::Swept(Vec2 travel) const {
  std::vector<Vec2> both = points;
  for (const Vec2& point : points) both.push_back(point - travel);
  return Shape(std::move(both), radius);
}

}  // namespace qm
