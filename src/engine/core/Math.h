#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>

namespace qm {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

/// Halves go to the even neighbour. All of these saturate at the type's limits and turn not-a-number into 0.
int RoundToInt(double value);
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int64_t RoundToLong(double value);
int64_t TruncateToLong(double value);
int SaturateToInt(int64_t value);

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
/// Where `value` lies between the two ends, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float current, float target, float maxStep);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SqrDistance(Vec2 a, Vec2 b) { return SqrLength({a.x - b.x, a.y - b.y}); }
// These few are inline, since a battle asks for them many times in every step.
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return std::sqrt(SqrDistance(a, b)); }
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  constexpr float kShortestDirection = 0.00001f;
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vec2(0);
}
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

/// Angles are degrees, counted from the x axis towards the y axis.
float AngleOf(Vec2 v);
Vec2 DirectionOf(float degrees);
Vec2 Rotated(Vec2 v, float degrees);

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Vec2 Clamp(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform2D {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Transform2D FromPose(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Apply(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  /// The smallest upright rectangle around the mapped one.
  Rect Apply(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A map squashed flat has no inverse; it is then treated as a plain translation.
  Transform2D Inverse() const;
  /// `inner` is applied first.
  Transform2D operator*(const Transform2D& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  bool operator==(const Transform2D&) const = default;
};

}  // namespace qm
