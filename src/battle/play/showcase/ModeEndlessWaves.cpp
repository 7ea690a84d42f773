/*
 * Keeps enemies coming by chaining waves: a wave sets remainingEnemies, and the death that brings
 * it to zero schedules the next.
 */
#include "battle/play/showcase/ModeEndlessWaves.h"

#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseEnemy.h"

namespace qm {

void ModeEndlessWaves::SpawnEnemyWave(float delay) {
  // Without a map for the player's stage there is nobody to send.
  if (enemyQuantityMax <= 0 || poolEnemyByCurMap.empty()) return;
  Delay(delay, [this] {
    // The upper bound is exclusive, hence the + 1: a minimum of 2 and a maximum of 4 give 2, 3 or
    // 4 enemies.
    remainingEnemies = Random::Range(enemyQuantityMin, enemyQuantityMax + 1);
    for (int count = 0; count < remainingEnemies; ++count) {
      const Vec2 point = PickSpawnPoint();
      FxController::Instance().ShowFxSpawnEnemy(point, {this, [this, point] {
                                                          SpawnEnemy(Random::Pick(poolEnemyByCurMap), GetEnemyLevel(),
                                                                     point, EnemyType::Normal);
                                                        }});
    }
  });
}

void ModeEndlessWaves::OnEnemyDie(int battleId) {
  // A death that RemoveEnemy rejects does not lower the count.
  if (RemoveEnemy(battleId) && --remainingEnemies <= 0) SpawnEnemyWave(secondsBetweenWaves);
}

}  // namespace qm
