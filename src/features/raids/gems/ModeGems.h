#pragma once

#include <vector>

#include "battle/play/BaseMode.h"

namespace qm {

class MapGems;
class ModeGemsData;
class TowerGems;

/// Ten waves against a tower that the heroes guard, with no clock; every enemy goes for the tower.
class ModeGems final : public BaseMode {
 public:
  static constexpr std::string_view PATH_MAP_GEMS = "Prefabs/Maps/map-gems";
  static constexpr int TOTAL_WAVES = 10;
  static constexpr int STEP_INCREASE_LEVEL = 0;

  std::vector<RewardData> GetWinRewards() override;
  BaseUnit* GetObjective() const override;

  Prefab towerPrefab;
  std::vector<EnemyID> poolEnemyIDs;
  /// As each wave comes out.
  Sound sfxWave;
  FIELDS(towerPrefab, poolEnemyIDs, sfxWave)

  int curWaveIndex = 0;
  int curEnemyLevel = 0;
  int totalWaves = 0;
  int stepLevel = 0;

 protected:
  Prefab GetMapPrefab() override;
  void CreateTeamA() override;
  Routine RoutineTimer() override;
  void StartGame() override;
  void OnEnemyDie(int battleId) override;
  void CalculateResult(bool isWin, float delay) override;
  int GetTrackingStageId() const override;

 private:
  MapGems& Map() const;
  void LoadEnemyInfo();
  void SpawnWave();
  Vec2 GetRandomSpawnPosition() const;

  const ModeGemsData* modeData = nullptr;
  Ref<TowerGems> tower;
};

}  // namespace qm
