#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/Lists.h"

namespace qm {
namespace {

constexpr float kDegreesPerEdge = 15;
/// Twice the area under which an outline is too flat to have a side.
constexpr float kFlattest = 1e-8f;
/// How far from square the sides of a box may meet and still be measured as a rectangle's.
constexpr float kSquare = 1e-5f;

/// Box2D's copy of a hull's points, kept since overlaps are tested for many pairs in every step. Its room only grows.
/// It holds its points by hand, as a smart pointer's or a vector's code would be most of what this file compiles.
class Box2dPoints {
 public:
  Box2dPoints() = default;
  Box2dPoints(const Box2dPoints&) = delete;
  Box2dPoints& operator=(const Box2dPoints&) = delete;
  ~Box2dPoints() { delete[] points; }

  const b2Vec2* Of(const std::vector<Vec2>& hull) {
    if (room < Count(hull)) {
      b2Vec2* const grown = new b2Vec2[hull.size()];
      delete[] points;
      points = grown;
      room = Count(hull);
    }
    for (int point = 0; point < Count(hull); ++point) points[point].Set(hull[point].x, hull[point].y);
    return points;
  }

 private:
  b2Vec2* points = nullptr;
  int room = 0;
};

float GapBetweenHulls(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
  if (first.size() == 1 && second.size() == 1) return Distance(first[0], second[0]);
  thread_local Box2dPoints firstBuffer, secondBuffer;
  b2DistanceInput input{};
  input.proxyA.Set(firstBuffer.Of(first), Count(first), 0);
  input.proxyB.Set(secondBuffer.Of(second), Count(second), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SqrGapToSegment(Vec2 point, Vec2 start, Vec2 end) {
  const Vec2 along = end - start;
  const float length = SqrLength(along);
  const float t = length > 0 ? Clamp01(Dot(point - start, along) / length) : 0;
  return SqrDistance(point, start + along * t);
}

/// Twice the signed area of a polygon whose corners are given in order.
float DoubleAreaOf(const std::vector<Vec2>& corners) {
  float doubleArea = 0;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    doubleArea += Cross(corners[corner], corners[corner + 1 == corners.size() ? 0 : corner + 1]);
  }
  return doubleArea;
}

/// From a point to a convex polygon whose corners are given in order, either way round as its double area tells: 0
/// inside. Nothing for a polygon too flat to have a side.
std::optional<float> GapToOutline(Vec2 point, const std::vector<Vec2>& corners, float doubleArea) {
  if (std::abs(doubleArea) < kFlattest) return std::nullopt;
  float sqrGap = std::numeric_limits<float>::max();
  bool isInside = true;
  const Vec2* const first = corners.data();
  const Vec2* const last = first + corners.size() - 1;
  for (const Vec2* start = first; start <= last; ++start) {
    const Vec2 end = start == last ? *first : start[1];
    const bool isOutsideEdge = Cross(end - *start, point - *start) * doubleArea < 0;
    if (!isOutsideEdge) continue;
    isInside = false;
    sqrGap = std::min(sqrGap, SqrGapToSegment(point, *start, end));
  }
  return isInside ? 0 : std::sqrt(sqrGap);
}

/// The openings whose arcs are known, each arc's first corner, and the arcs' corners one after another.
struct KnownArcs {
  std::vector<float> openings;
  std::vector<int> firstCorners;
  std::vector<Vec2> corners;
};

/// The corners of a sector of the circle of radius 1, along its arc, kept since the same few openings are asked for in
/// every step.
std::span<const Vec2> ArcOf(float degrees) {
  thread_local KnownArcs known;
  const int edges = std::max(CeilToInt(degrees / kDegreesPerEdge), 1);
  const int index = IndexOf(known.openings, degrees);
  if (index >= 0) return {known.corners.data() + known.firstCorners[index], static_cast<std::size_t>(edges + 1)};
  known.openings.push_back(degrees);
  known.firstCorners.push_back(Count(known.corners));
  for (int corner = 0; corner <= edges; ++corner) {
    known.corners.push_back(DirectionOf(degrees * (static_cast<float>(corner) / static_cast<float>(edges) - 0.5f)));
  }
  return {known.corners.data() + known.firstCorners.back(), static_cast<std::size_t>(edges + 1)};
}

}  // namespace

Shape::Shape(std::vector<Vec2> hull, float radius) : points(std::move(hull)) { Finish(radius); }

void Shape::Finish(float widening) {
  radius = widening;
  bounds = BoundsOf(points, radius);
  isOutline = false;
  isRectangle = false;
}

// As `Rect::Union` with each point, written out here since shapes are made many times in every step.
Rect Shape::BoundsOf(const std::vector<Vec2>& points, float radius) {
  Rect bounds{points.at(0), points.at(0)};
  for (const Vec2& point : points) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds.Expanded(radius);
}

Shape Shape::Circle(Vec2 center, float radius) {
  Shape shape;
  shape.MakeCircle(center, radius);
  return shape;
}

Shape Shape::Box(const Rect& box, const Transform2D& transform) {
  Shape shape;
  shape.MakeBox(box, transform);
  return shape;
}

Shape Shape::Sector(float degrees, const Transform2D& transform) {
  Shape shape;
  shape.MakeSector(degrees, transform);
  return shape;
}

void Shape::MakeCircle(Vec2 center, float widening) {
  points.assign(1, center);
  Finish(widening);
}

void Shape::MakeBox(const Rect& box, const Transform2D& transform) {
  points.resize(4);
  points[0] = transform.Apply(box.min);
  points[1] = transform.Apply(Vec2(box.max.x, box.min.y));
  points[2] = transform.Apply(box.max);
  points[3] = transform.Apply(Vec2(box.min.x, box.max.y));
  Finish(0);
  isOutline = true;
  doubleArea = DoubleAreaOf(points);
  if (std::abs(doubleArea) < kFlattest) return;
  const Vec2 along = points[1] - points[0];
  const Vec2 across = points[3] - points[0];
  const Vec2 size{Length(along), Length(across)};
  const Rectangle sides{points[0], along / size.x, across / size.y, size};
  if (std::abs(Dot(sides.along, sides.across)) < kSquare) {
    rectangle = sides;
    isRectangle = true;
  }
}

void Shape::MakeSector(float degrees, const Transform2D& transform) {
  const std::span<const Vec2> arc = ArcOf(degrees);
  points.resize(arc.size() + 1);
  points[0] = transform.origin;
  for (std::size_t corner = 0; corner < arc.size(); ++corner) points[corner + 1] = transform.Apply(arc[corner]);
  Finish(0);
}

bool Shape::Overlaps(const Shape& other) const {
  constexpr float kTouching = 0.0001f;
  if (!bounds.Overlaps(other.bounds)) return false;
  const float reach = radius + other.radius + kTouching;
  if (const std::optional<bool> overlaps = PlainlyOverlaps(other, reach)) return *overlaps;
  return GapBetweenHulls(points, other.points) <= reach;
}

// A point against a box is most of the tests in a battle. Its gap is worked out directly, and left to the general
// distance where it lies so near the reach that the two ways of reckoning could disagree.
std::optional<bool> Shape::PlainlyOverlaps(const Shape& other, float reach) const {
  constexpr float kUndecided = 0.001f;
  const bool isPointAndOutline = points.size() == 1 && other.isOutline;
  if (!isPointAndOutline && !(other.points.size() == 1 && isOutline)) return std::nullopt;
  const std::optional<float> gap = isPointAndOutline ? other.GapTo(points[0]) : GapTo(other.points[0]);
  if (!gap || std::abs(*gap - reach) < kUndecided) return std::nullopt;
  return *gap < reach;
}

std::optional<float> Shape::GapTo(Vec2 point) const {
  if (!isRectangle) return GapToOutline(point, points, doubleArea);
  const Vec2 offset = point - rectangle.corner;
  const Vec2 along{Dot(offset, rectangle.along), Dot(offset, rectangle.across)};
  const Vec2 beyondEnd = along - rectangle.size;
  const Vec2 outside{std::max({0.f, -along.x, beyondEnd.x}), std::max({0.f, -along.y, beyondEnd.y})};
  return Length(outside);
}

void Shape::Sweep(Vec2 travel, Shape& swept) const {
  const std::size_t count = points.size();
  swept.points.resize(2 * count);
  for (std::size_t point = 0; point < count; ++point) {
    swept.points[point] = points[point];
    swept.points[count + point] = points[point] - travel;
  }
  swept.Finish(radius);
}

}  // namespace qm
