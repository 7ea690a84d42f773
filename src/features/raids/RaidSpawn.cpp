/*
 * Opens the portals of a raid wave and draws the random points around a target where they may
 * stand. SpawnRaidWave asks its caller for each point, and the gems raid answers with SpawnRing.
 * An enemy is created in its portal's callback, so the number returned counts the portals opened.
 */
#include "features/raids/RaidSpawn.h"

#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/BaseMode.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr float kBeside = 4.5f;
constexpr float kAcross = 3;
constexpr float kScatter = 0.5f;
constexpr int kFewestEnemies = 10;
constexpr int kMostEnemies = 16;

float EitherOf(float one, float other) { return Random::Value() <= 0.5f ? one : other; }

}  // namespace

Vec2 SpawnRing::RandomPointAround(Vec2 center) const {
  if (Random::Range(1, 101) <= 50) {
    return {center.x + EitherOf(kBeside, -kBeside) + Random::Range(-kScatter, kScatter),
            center.y + Random::Range(sideLowest, sideHighest)};
  }
  // `below` is added as it stands, so a point under the center needs a negative value: -4.5 around
  // a center at height 2 gives -2.5, give or take 0.5.
  return {center.x + Random::Range(-kAcross, kAcross),
          center.y + EitherOf(above, below) + Random::Range(-kScatter, kScatter)};
}

int SpawnRaidWave(BaseMode& mode, const std::vector<EnemyID>& pool, int level, const std::function<Vec2()>& pointOf) {
  const int enemies = Random::Range(kFewestEnemies, kMostEnemies + 1);
  for (int count = 0; count < enemies; ++count) {
    const Vec2 position = pointOf();
    // The pool is held by reference and read when the callback runs, so it must outlive the
    // portals; level and position are copied.
    FxController::Instance().ShowFxSpawnEnemy(position, {&mode, [&mode, &pool, level, position] {
                                                           mode.SpawnEnemy(Random::Pick(pool), level, position,
                                                                           EnemyType::Normal);
                                                         }});
  }
  return enemies;
}

}  // namespace qm
