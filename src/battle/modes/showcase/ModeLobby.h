#pragma once

#include "battle/modes/BaseMode.h"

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

/// The fight behind the lobby: the player's campaign team on their current map, with no HUD, no clock and no end.
class ModeLobby final : public ModeEndlessWaves {
 public:
  void EndGame(bool) override {}
  void BeginCameraFollow(bool isReloadUI) override;
  /// Leaves the time scale alone, since the lobby's screens go on.
  void Pause() override { isPause = true; }

 protected:
  void OnCreate() override;
  Prefab GetMapPrefab() override;
  void CreateMap() override;
  void CreateTeamA() override;
  void StartGame() override;
  int GetEnemyLevel() const override;
  Vec2 PickSpawnPoint() const override;

 private:
  Routine RoutineSwitchCamera();
};

}  // namespace qm
