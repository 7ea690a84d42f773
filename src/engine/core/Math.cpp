/*
 * Does the arithmetic behind number conversion, vectors, rectangles and affine maps. The
 * conversions to whole numbers round first and then all pass through `Saturate`, while the
 * rectangle operations are built from the per-axis `Lowest` and `Highest`. Angles become axes
 * through `DirectionOf`, on which `FromPose` and so `Rotated` rest.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

template <class Integer>
Integer Saturate(double whole) {
  using Limits = std::numeric_limits<Integer>;
  // Not-a-number would fail both comparisons below and reach the cast, which is undefined for it.
  if (std::isnan(whole)) return 0;
  // The largest int64_t rounds up to 2^63 as a double, which no longer fits, hence `>=` rather
  // than `>`.
  if (whole >= static_cast<double>(Limits::max())) return Limits::max();
  if (whole <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(whole);
}

Vec2 Lowest(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Highest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
int TruncateToInt(double value) { return Saturate<int>(value); }
int FloorToInt(double value) { return Saturate<int>(std::floor(value)); }
int CeilToInt(double value) { return Saturate<int>(std::ceil(value)); }
int64_t RoundToLong(double value) { return Saturate<int64_t>(std::nearbyint(value)); }
int64_t TruncateToLong(double value) { return Saturate<int64_t>(value); }
// The double may round beyond 2^53, but that is far outside int and saturates anyway.
int SaturateToInt(int64_t value) { return Saturate<int>(static_cast<double>(value)); }

float MoveTowards(float current, float target, float maxStep) {
  // Lands exactly on the target once it is within reach: from 0 towards 10 by 3 gives 3, 6, 9, 10.
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  const float distance = Distance(current, target);
  // The test for zero keeps a negative `maxStep` from dividing by a zero distance.
  return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }
Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
Vec2 Rotated(Vec2 v, float degrees) { return Transform2D::FromPose({0, 0}, degrees).ApplyToVector(v); }

Vec2 Rect::Clamp(Vec2 point) const { return Lowest(Highest(point, min), max); }
// Rectangles that lie apart give a `max` below `min`, which `IsEmpty` reports.
Rect Rect::Intersection(const Rect& other) const { return {Highest(min, other.min), Lowest(max, other.max)}; }
Rect Rect::Union(const Rect& other) const { return {Lowest(min, other.min), Highest(max, other.max)}; }

Transform2D Transform2D::FromPose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 right = DirectionOf(degrees);
  // The y axis is the x axis turned a quarter: (x, y) becomes (-y, x).
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Transform2D::Apply(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up each side's reach, so a 4 by 2 rectangle turned by 90 degrees becomes
  // about 2 by 4.
  return Rect::FromCenter(Apply(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Transform2D Transform2D::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {.origin = -origin};
  Transform2D inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverse axes set above: undoing the map subtracts `origin` before applying them.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace qm
