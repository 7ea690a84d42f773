#pragma once

#include "battle/play/BaseMode.h"

namespace qm {

/// A battle for show, in which each wave that falls brings the next.
class ModeEndlessWaves : public BaseMode {
 protected:
  void SpawnEnemyWave(float delay);
  void OnEnemyDie(int battleId) override;

  virtual int GetEnemyLevel() const { return enemyLevel; }
  virtual Vec2 PickSpawnPoint() const = 0;

  int enemyLevel = 1;
  int enemyQuantityMin = 0;
  /// With 0, no enemy ever comes.
  int enemyQuantityMax = 0;
  float secondsBetweenWaves = 1;
  FIELDS(enemyLevel, enemyQuantityMin, enemyQuantityMax, secondsBetweenWaves)
};

}  // namespace qm
