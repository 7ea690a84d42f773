#pragma once

#include <vector>

#include "battle/play/BaseMode.h"

namespace qm {

class EnemyHyena;
class GoldCollected;
class ModeGoldData;

/// A timed hunt of a hundred hyenas, twenty at a time, each worth a gold bounty. It pays however it ends.
class ModeGold final : public BaseMode {
 public:
  static constexpr float RATE_HYENA_ELITE = 0.02f;
  static constexpr float MULTIPLY_GOLD_ELITE = 5;
  static constexpr int HYENA_ALIVE = 20;
  static constexpr int TOTAL_HYENA = 100;
  static constexpr std::string_view PATH_MAP = "Prefabs/Maps/map-gold";

  /// A hundredth of the difficulty's gold, and never less than 100.
  static int BountyOf(int rewardValue);
  /// What a hyena of that normal bounty is worth.
  static int BountyOfHyena(int bountyPerEnemy, bool isElite);

  void Initialize() override;
  std::vector<RewardData> GetWinRewards() override;
  /// Near the middle of the field, where hyenas come out and trot to.
  Vec2 GetRandomPosition() const;
  /// A hyena has fled the field, and takes its bounty with it.
  void OnHyenaRun(int battleId);

  Prefab prefabGold;
  /// As each coin reaches the counter.
  Sound sfxCoin;
  FIELDS(prefabGold, sfxCoin)

  int killed = 0;
  int spawnedEnemies = 0;
  int bountyPerEnemy = 0;
  int enemyLevel = 0;
  int goldCollected = 0;
  float goldDisplay = 0;

 protected:
  Prefab GetMapPrefab() override;
  void StartGame() override;
  void CalculateResult(bool isWin, float delay) override;
  void OnEnemyDie(int battleId) override;
  int GetTrackingStageId() const override;

 private:
  void CheckSpawn();
  void SpawnHyena(Vec2 position);
  /// Null if it was not a hunted hyena.
  BaseUnit* CountRemoval(int battleId);
  void ScatterCoins(const EnemyHyena& hyena);
  GoldCollected& TakeCoin();
  void OnGoldMoveDone(float bounty);

  const ModeGoldData* modeData = nullptr;
  std::vector<Ref<GoldCollected>> poolGold;
};

}  // namespace qm
