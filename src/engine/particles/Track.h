#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace qm {

/// Where something has lately been seen.
class Track {
 public:
  /// Times must not fall. What is older than `memory` seconds is forgotten.
  void Record(float time, Vec2 position, float memory);
  void Clear() { points.clear(); }
  /// Between the recorded places, or at the nearest of them. At least one must have been recorded.
  Vec2 At(float time) const;

 private:
  struct Point {
    float time;
    Vec2 position;
  };
  std::vector<Point> points;
};

}  // namespace qm
