#pragma once

#include "battle/play/showcase/ModeEndlessWaves.h"

namespace qm {

/// The fight behind the lobby: the player's campaign team on their current map, with no HUD, no clock and no end.
class ModeLobby final : public ModeEndlessWaves {
 public:
  ModeLobby() {
    enemyLevel = 180;
    enemyQuantityMin = 10;
    enemyQuantityMax = 20;
    secondsBetweenWaves = 0.2f;
  }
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
