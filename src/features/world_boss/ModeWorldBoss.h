#pragma once

#include <string_view>
#include <vector>

#include "battle/play/BaseMode.h"
#include "data/challenges/world_boss/ModeWorldBossData.h"

namespace qm {

class WorldBoss;

/// A timed fight against the weekly world boss, which cannot fall: the damage that it takes is the score, and the
/// milestones that the damage passes decide the chests.
class ModeWorldBoss final : public BaseMode {
 public:
  static constexpr std::string_view PATH_MAP_WORLD_BOSS = "Prefabs/Maps/map-world-boss";
  static constexpr std::string_view FORMAT_LONG = "{0}/{1}";

  void Initialize() override;
  void EndGame(bool isWin) override;
  std::vector<RewardData> GetWinRewards() override;
  void UpdateDamageProgress() override;

  WorldBoss* Boss() const { return boss; }
  /// The index of the highest milestone passed.
  int ChestRewarded() const { return chestRewarded; }

  Prefab prefabBoss;
  FIELDS(prefabBoss)

 protected:
  Prefab GetMapPrefab() override;
  void LoadEnemyByMap() override {}
  void StartGame() override;
  void Intro() override;
  void CalculateResult(bool isWin, float delay) override;

 private:
  void BeginFight();

  Ref<WorldBoss> boss;
  const ModeWorldBossData* modeData = nullptr;
  int chestRewarded = 0;
};

}  // namespace qm
