/*
 * Adds an offset to the scale or place that the node has when the tween begins. Punch and the
 * plain Shake take it from a dying sine, the styled Shake from a path of random points drawn when
 * it is called. Their ease is linear, as the offsets already carry the shape.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

// The tweens that wobble a node about how it rests, in its place or its size, and bring it back there.
namespace qm {
namespace {

/// A dying oscillation that begins and ends at 0.
float Wobble(float progress, float halfWaves) { return std::sin(progress * halfWaves * kPi) * (1 - progress); }

}  // namespace

Tween Tween::Punch(NodeArgument target, float amount, float seconds) {
  const auto begin = [amount](Node& node) {
    // Three half waves: it swells, dips below its rest and swells again. At t = 1/6 the sine is 1,
    // which gives 5/6 of the amount.
    return
        [&node, amount, rest = node.LocalScale()](float t) { node.SetLocalScale(rest * (1 + amount * Wobble(t, 3))); };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Shake(NodeArgument target, float distance, float seconds) {
  const auto begin = [distance, seconds](Node& node) {
    return [=, &node, rest = node.LocalPosition()](float t) {
      // The two rates differ, so the node does not swing along one line. Multiplying by the
      // seconds keeps the pace the same for any length.
      node.SetLocalPosition(rest + Vec2(Wobble(t, 31 * seconds), Wobble(t, 23 * seconds)) * distance);
    };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Shake(NodeArgument target, float distance, float seconds, ShakeStyle style) {
  static RandomSource jolts;  // Only seen, so it leaves the rules' numbers alone.
  std::vector<Vec2> path{Vec2()};
  float degrees = jolts.Range(0.f, 360.f);
  for (int jolt = 0; jolt < style.vibrato; ++jolt) {
    // With 10 jolts and a distance of 1, the sizes are 1, 0.9 and so on down to 0.1.
    const float size = distance * (1 - static_cast<float>(jolt) / static_cast<float>(style.vibrato));
    const float radians = degrees * kRadiansPerDegree;
    path.push_back(Vec2(std::cos(radians), std::sin(radians)) * size);
    // A randomness of 90 turns the next jolt 90 to 270 degrees from this one.
    degrees += 180 + jolts.Range(-style.randomness, style.randomness);
  }
  path.push_back(Vec2());
  const auto begin = [path, style](Node& node) {
    return [&node, path, style, rest = node.LocalPosition()](float t) {
      const float along = t * static_cast<float>(path.size() - 1);
      // At t = 1 the last leg is kept, or path[leg + 1] would lie past the end: 12 points give
      // along 11 and leg 10, blended fully to the last point.
      const int leg = std::min(static_cast<int>(along), static_cast<int>(path.size()) - 2);
      Vec2 offset = Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
      if (style.isSnapping) offset = Vec2(std::round(offset.x), std::round(offset.y));
      node.SetLocalPosition(rest + offset);
    };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace qm
