/*
 * Keeps places in order of time, which both binary searches rely on, and blends between the two
 * around a given time.
 */
#include "engine/particles/Track.h"

#include <algorithm>

namespace qm {

void Track::Record(float time, Vec2 position, float memory) {
  // A second record at the same time replaces the first, so no two neighbours span zero time.
  if (!points.empty() && points.back().time >= time) points.pop_back();
  points.push_back({time, position});
  const auto firstRecent = std::lower_bound(points.begin(), points.end(), time - memory,
                                            [](const Point& point, float at) { return point.time < at; });
  // Keeps one point older than the limit, so that At can still blend across it.
  if (firstRecent != points.begin()) points.erase(points.begin(), firstRecent - 1);
}

Vec2 Track::At(float time) const {
  const auto after = std::lower_bound(points.begin(), points.end(), time,
                                      [](const Point& point, float at) { return point.time < at; });
  if (after == points.end()) return points.back().position;
  if (after == points.begin()) return after->position;
  const auto before = after - 1;
  return Lerp(before->position, after->position, InverseLerp(before->time, after->time, time));
}

}  // namespace qm
