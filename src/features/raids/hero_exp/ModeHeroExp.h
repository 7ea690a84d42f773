#pragma once

#include <functional>
#include <vector>

#include "battle/play/BaseMode.h"

namespace qm {

class EnemyOrcCart;
class MapExp;
class ModeHeroExpData;

/// An escort without a clock: three turns of three waves around a cart that the enemies often go for. After each turn
/// the heroes regroup and march on with the cart, and the next turn's enemies are a level stronger.
class ModeHeroExp final : public BaseMode {
 public:
  static constexpr int TOTAL_WAVES = 3;
  static constexpr int STEP_INCREASE_LEVEL = 1;
  static constexpr int TOTAL_TURNS = 3;
  static constexpr std::string_view PATH_MAP = "Prefabs/Maps/map-exp";

  void Initialize() override;
  std::vector<RewardData> GetWinRewards() override;
  BaseUnit* GetObjective() const override;

  Prefab orcCartPrefab;
  std::vector<EnemyID> poolEnemyIDs;
  /// How far the map's margins and walls move right at each turn change.
  float leftMapAdd = 10, leftColliderAdd = 10, rightColliderAdd = 10, rightMapAdd = 10;
  /// As the cart sets off.
  Sound sfxCartRoll;
  FIELDS(orcCartPrefab, poolEnemyIDs, leftMapAdd, leftColliderAdd, rightColliderAdd, rightMapAdd, sfxCartRoll)

  int curWaveIndex = 0;
  int curTurnIndex = 0;
  int curEnemyLevel = 0;
  int totalTurns = 0;
  int totalWaves = 0;
  int stepLevel = 0;

 protected:
  Prefab GetMapPrefab() override;
  void CreateTeamA() override;
  Routine RoutineTimer() override;
  void StartGame() override;
  void Intro() override;
  void CalculateResult(bool isWin, float delay) override;
  void OnAllyDie(int battleId) override;
  void OnEnemyDie(int battleId) override;

 private:
  MapExp& Map() const;
  void MoveEntity(BaseUnit& entity, float distance, std::function<void()> onComplete = {});
  void SpawnWave();
  Vec2 GetRandomSpawnPosition() const;
  void EndTurn();
  void Regroup();
  void MoveToNextTurn();
  void OnCartArrived();
  void ResetWave();

  const ModeHeroExpData* modeData = nullptr;
  Ref<EnemyOrcCart> orcCart;
};

}  // namespace qm
