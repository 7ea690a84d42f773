#include "features/raids/RaidSpawn.h"

#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr float kBeside = 4.5f;
constexpr float kAcross = 3;
constexpr float kScatter = 0.5f;

float EitherOf(float one, float other) { return Random::Value() <= 0.5f ? one : other; }

}  // namespace

Vec2 SpawnRing::RandomPointAround(Vec2 center) const {
  if (Random::Range(1, 101) <= 50) {
    return {center.x + EitherOf(kBeside, -kBeside) + Random::Range(-kScatter, kScatter),
            center.y + Random::Range(sideLowest, sideHighest)};
  }
  return {center.x + Random::Range(-kAcross, kAcross),
          center.y + EitherOf(above, below) + Random::Range(-kScatter, kScatter)};
}

}  // namespace qm
