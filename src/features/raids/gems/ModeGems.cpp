/*
 * Sends waves of enemies at a tower until the last wave is dead or the tower falls. CreateTeamA
 * places the tower beside the heroes, and GetObjective names it as the objective. Each wave sets
 * remainingEnemies, deaths count it down, and the last death brings out the next wave or wins. The
 * loss comes from the other side: TowerGems::Die ends the mode itself.
 */
#include "features/raids/gems/ModeGems.h"

#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/Tables.h"
#include "data/challenges/raids/RaidModeData.h"
#include "engine/core/Random.h"
#include "features/raids/RaidResult.h"
#include "features/raids/RaidSpawn.h"
#include "features/raids/gems/MapGems.h"
#include "features/raids/gems/TowerGems.h"
#include "features/raids/gems/UIModeGems.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr float kFirstWaveDelay = 1;
/// The raid has no time limit: its clock only waits this long once.
constexpr float kClockSeconds = 100;

UIModeGems& Panel() { return UIGamePlay::Instance().GetPanel<UIModeGems>(); }

}  // namespace

REGISTER(ModeGems)

Prefab ModeGems::GetMapPrefab() { return Prefab(PATH_MAP_GEMS); }

// The raid needs a MapGems, because towerPoint exists only there.
MapGems& ModeGems::Map() const { return *Ref(dynamic_cast<MapGems*>(map.Get())); }

BaseUnit* ModeGems::GetObjective() const { return tower; }

void ModeGems::CreateTeamA() {
  BaseMode::CreateTeamA();
  tower = &towerPrefab.Instantiate<TowerGems>();
  tower->GetNode().SetTag(std::string(StaticValue::TAG_TEAM_A));
  tower->Active(Map().towerPoint->Position());
}

// This stands in for the base's clock and calls no EndGame itself, so running out of it decides
// nothing.
Routine ModeGems::RoutineTimer() { co_await Seconds(kClockSeconds); }

void ModeGems::StartGame() {
  // Loaded before the base starts: the reward shown below, the enemy level and the wave count all
  // come from here.
  LoadEnemyInfo();
  BaseMode::StartGame();
  Panel().UpdateReward(modeData->GetRewardValue(DynamicValue::challengeDifficultyIndex));
  Delay(kFirstWaveDelay, [this] { SpawnWave(); });
}

void ModeGems::LoadEnemyInfo() {
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeGemsData>(GameMode::Gems);
  curEnemyLevel = modeData->GetEnemyLevel(DynamicValue::challengeDifficultyIndex);
  totalWaves = TOTAL_WAVES;
  stepLevel = STEP_INCREASE_LEVEL;
}

void ModeGems::SpawnWave() {
  remainingEnemies = SpawnRaidWave(*this, poolEnemyIDs, curEnemyLevel, [this] { return GetRandomSpawnPosition(); });
  Panel().UpdateWave(curWaveIndex, totalWaves);
  AudioManager::PlaySfx(sfxWave);
}

Vec2 ModeGems::GetRandomSpawnPosition() const {
  // With the tower at (0, 0), a side point lies 4 to 5 to the left or right at a height of -4 to
  // 2; the others lie within 3 across, at a height of 2 to 3 or of -5 to -4.
  constexpr SpawnRing kAroundTower{.sideLowest = -4, .sideHighest = 2, .above = 2.5f, .below = -4.5f};
  return kAroundTower.RandomPointAround(tower->Position());
}

void ModeGems::OnEnemyDie(int battleId) {
  if (!RemoveEnemy(battleId)) return;
  // Deaths after the end are still removed and counted, but bring no wave and no second victory.
  if (--remainingEnemies >= 1 || isEndMode) return;
  // The index starts at 0, so with ten waves the last one is 9.
  if (curWaveIndex >= totalWaves - 1) return EndGame(true);
  ++curWaveIndex;
  // STEP_INCREASE_LEVEL is 0, so the level stays the same from wave to wave.
  curEnemyLevel += stepLevel;
  SpawnWave();
}

std::vector<RewardData> ModeGems::GetWinRewards() {
  return modeData->GetWinRewards(DynamicValue::challengeDifficultyIndex);
}

void ModeGems::CalculateResult(bool isWin, float delay) {
  if (!isWin) return RaidResult::ShowDefeat(*this, delay);
  RaidResult::PayAndShowVictory(*this, GameMode::Gems, GetWinRewards(), "mode_gems", delay);
}

int ModeGems::GetTrackingStageId() const { return DynamicValue::challengeDifficultyIndex + 1; }

}  // namespace qm
