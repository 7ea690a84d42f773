#pragma once

#include <vector>

#include "battle/play/BaseMode.h"
#include "data/campaign/StaticCampaignData.h"

namespace qm {

/// A campaign stage: waves that enter at their time or as soon as the field is clear, and then perhaps a boss.
class ModeCampaign final : public BaseMode {
 public:
  void Initialize() override;
  std::vector<RewardData> GetWinRewards() override;

  /// The wave started last.
  int waveIndex = -1;
  bool isFightingBoss = false;

 protected:
  Prefab GetMapPrefab() override;
  void StartGame() override;
  void Intro() override;
  Routine RoutineTimer() override;
  void CountSecond() override;
  void OnEnemyDie(int battleId) override;
  void CalculateResult(bool isWin, float delay) override;
  void TrackingModeEnd(ModeTrackingState state) override;

 private:
  void LoadStageInfo();
  void CheckTutorials() const;
  /// The first map has no time-out, no safety check and no victory pose.
  bool IsFirstMap() const;
  bool HasBoss() const { return stageData->idBoss != EnemyID::None; }
  bool HasStartedLastWave() const;
  int CountAliveEnemies() const;
  void TimeOut();
  Routine RoutineValidate();

  void SpawnEnemyByTime();
  void SpawnWave(int index);
  void SpawnThroughPortal(EnemyID id, int level, SpawnArea area, EnemyType enemyType);
  void CheckWaveEnemies();
  void WinInSlowMotion();

  void MoveToBoss();
  void EnterBossField();
  void SpawnBoss();
  void BeginBossFight(BaseEnemy& boss);
  Routine RoutineSpawnMinions();

  void AdvanceCampaign() const;
  void SaveRankingData() const;
  void OpenWinPopup(const std::vector<RewardData>& rewards);

  const CampaignStageData* stageData = nullptr;
  /// By time.
  std::vector<CampaignWaveData> waves;
  int spawningWaves = 0;
  int enemiesInPortals = 0;
  bool areWavesCleared = false;
};

}  // namespace qm
