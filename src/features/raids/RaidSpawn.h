#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace qm {

class BaseMode;
enum class EnemyID;

/// Where a raid's wave comes out around what it goes for: half the time 4.5 to its left or right, at a height within
/// `sideLowest` to `sideHighest` of it; otherwise within 3 of it across and `above` over it or `below` under it.
struct SpawnRing {
  float sideLowest = 0;
  float sideHighest = 0;
  float above = 0;
  float below = 0;

  Vec2 RandomPointAround(Vec2 center) const;
};

/// Brings out a wave of 10 to 16 enemies of the pool at `level`, each through a portal at a point of `pointOf`, and
/// says how many.
int SpawnRaidWave(BaseMode& mode, const std::vector<EnemyID>& pool, int level, const std::function<Vec2()>& pointOf);

}  // namespace qm
