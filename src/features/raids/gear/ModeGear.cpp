/*
 * Runs a boss fight in which batches of minions keep coming until the boss falls. One campaign
 * map, drawn at random, fills both the boss pool and the minion pool. Control passes from the
 * intro through the boss warning and the boss's own intro to BeginBossFight, which starts the base
 * game and the first batch. After that OnEnemyDie drives everything: the boss's death wins, and
 * the last minion of a batch calls the next.
 */
#include "features/raids/gear/ModeGear.h"

#include "battle/core/PoolingController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "features/raids/RaidResult.h"
#include "features/raids/gear/UIModeGear.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr float kBossWarningDelay = 1;
constexpr float kNextBatchDelay = 1;
constexpr int kFewestMinions = 10;
constexpr int kMostMinions = 15;

}  // namespace

REGISTER(ModeGear)

void ModeGear::Initialize() {
  // The data and the level are read before the base initializes, so whatever the base sets up
  // already finds them.
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeGearData>(GameMode::Gears);
  enemyLevel = modeData->GetEnemyLevel(DynamicValue::challengeDifficultyIndex);
  BaseMode::Initialize();
}

Prefab ModeGear::GetMapPrefab() { return Prefab(PATH_MAP); }

void ModeGear::LoadEnemyByMap() {
  // The upper bound is left out of the draw, hence the + 1: a current map index of 3 draws from 0
  // to 3.
  const int mapIndex = Random::Range(0, CampaignUtils::GetMapIndex(CampaignUtils::GetCurrentStageId()) + 1);
  const CampaignMapData* mapData = StaticTable<StaticCampaignData>().GetMapData(mapIndex);
  if (!mapData) return;
  Append(poolEnemyByCurMap, mapData->enemyIDs);
  // A boss enters the pool once however often the map names it, so repeats don't raise its chance
  // in SpawnBoss.
  for (const EnemyID boss : mapData->bossIDs) AddUnique(poolBossByCurMap, boss);
}

// BaseMode::StartGame is not called here: it waits in BeginBossFight until the boss's intro is
// over.
void ModeGear::StartGame() {
  OpenHud();
  BeginCameraFollow(true);
  Intro();
}

void ModeGear::Intro() {
  BaseMode::Intro();
  Delay(kBossWarningDelay, [this] { UIGamePlay::Instance().WarningBoss({this, &ModeGear::SpawnBoss}); });
}

void ModeGear::SpawnBoss() {
  // A boss is what wins this raid, so an empty pool or a missing template stops it with an error
  // instead of leaving a fight without an end.
  if (poolBossByCurMap.empty()) throw ContentError("The gear raid drew a campaign map without bosses.");
  const Vec2 position = map->bossPosition->Position();
  BaseEnemy* boss = SpawnEnemy(Random::Pick(poolBossByCurMap), enemyLevel, position, EnemyType::BigBoss);
  if (!boss) throw ContentError("The gear raid's boss has no template.");
  boss->Face(false);
  boss->Intro(position, {boss, [this, boss] { BeginBossFight(*boss); }});
}

void ModeGear::BeginBossFight(BaseEnemy& boss) {
  // The raid may have ended while the boss's intro played; the fight must not start after that.
  if (isEndMode) return;
  BaseMode::StartGame();
  boss.ActiveHpAndCollider(true);
  boss.FindNextTarget();
  SpawnMinions();
}

void ModeGear::SpawnMinions() {
  if (isEndMode) return;
  // The whole batch of 10 to 15 is counted before its portals open, so early deaths can't make it
  // look finished.
  remainingEnemies = Random::Range(kFewestMinions, kMostMinions + 1);
  for (int count = 0; count < remainingEnemies; ++count) {
    const Vec2 position = map->GetEnemySpawnPosition(SpawnArea::Random);
    FxController::Instance().ShowFxSpawnEnemy(position, {this, [this, position] {
                                                           if (poolEnemyByCurMap.empty()) return;
                                                           SpawnEnemy(Random::Pick(poolEnemyByCurMap), enemyLevel,
                                                                      position, EnemyType::Normal);
                                                         }});
  }
}

void ModeGear::OnEnemyDie(int battleId) {
  BaseUnit* enemy = RemoveEnemy(battleId);
  if (!enemy) return;
  // The boss is not part of remainingEnemies, so its death returns before the countdown.
  if (dynamic_cast<BaseBoss*>(enemy)) return EndGame(true);
  // With a batch of 12, the twelfth death orders the next one. SpawnMinions checks isEndMode
  // again, since the raid can end during the delay.
  if (--remainingEnemies <= 0) Delay(kNextBatchDelay, [this] { SpawnMinions(); });
}

void ModeGear::ShowBossHp(float hp, float maxHp) {
  UIGamePlay::Instance().GetPanel<UIModeGear>().UpdateBossHp(hp, maxHp);
}

std::vector<RewardData> ModeGear::GetWinRewards() {
  return modeData->GetWinRewards(DynamicValue::challengeDifficultyIndex);
}

void ModeGear::CalculateResult(bool isWin, float delay) {
  if (!isWin) return RaidResult::ShowDefeat(*this, delay);
  RaidResult::PayAndShowVictory(*this, GameMode::Gears, GetWinRewards(), "mode_gears", delay);
}

// The difficulty index starts at 0 and is tracked from 1.
int ModeGear::GetTrackingStageId() const { return DynamicValue::challengeDifficultyIndex + 1; }

}  // namespace qm
