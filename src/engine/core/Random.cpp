/*
 * Draws repeatable pseudo-random numbers from one 64-bit state. Next is the sole place that moves
 * the state on, and the other draws are built on it, so the order and number of calls decide what
 * later calls return.
 */
#include "engine/core/Random.h"

namespace qm {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() {
  constexpr uint64_t kSteps = (1 << 24) - 1;  // As many as a float holds exactly.
  return static_cast<float>(Next() & kSteps) / kSteps;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span may not fit an int: from -2147483648 to 2147483647 it is
  // 4294967295.
  const auto width = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float RandomSource::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec2 RandomSource::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Points in the square's corners are drawn again, which keeps the spread even but makes the
    // number of draws vary.
    if (SqrLength(point) <= 1) return point;
  }
}

Vec2 RandomSource::InsideUnitSphere() {
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    const float depth = Range(-1.f, 1.f);
    if (SqrLength(point) + depth * depth <= 1) return point;
  }
}

RandomSource& Random::Source() {
  static RandomSource source;
  return source;
}

}  // namespace qm
