#pragma once

#include <vector>

#include "battle/play/BaseMode.h"

namespace qm {

class ModeGearData;

/// A boss of a campaign map that the player has reached, against the clock, while that map's enemies keep coming in
/// batches. The boss's fall wins random gears.
class ModeGear final : public BaseMode {
 public:
  static constexpr std::string_view PATH_MAP = "Prefabs/Maps/map-gears";

  void Initialize() override;
  std::vector<RewardData> GetWinRewards() override;
  void ShowBossHp(float hp, float maxHp) override;

 protected:
  Prefab GetMapPrefab() override;
  void LoadEnemyByMap() override;
  void StartGame() override;
  void Intro() override;
  void OnEnemyDie(int battleId) override;
  void CalculateResult(bool isWin, float delay) override;
  int GetTrackingStageId() const override;

 private:
  void SpawnBoss();
  void BeginBossFight(BaseEnemy& boss);
  void SpawnMinions();

  const ModeGearData* modeData = nullptr;
  int enemyLevel = 0;
};

}  // namespace qm
