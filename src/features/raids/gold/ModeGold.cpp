/*
 * Runs a hunt that keeps HYENA_ALIVE hyenas on the field until TOTAL_HYENA have died or escaped.
 * Both ways out pass through CountRemoval, which also orders the replacement, but only a death
 * adds a bounty. Gold is kept twice: goldCollected grows at the kill and is what gets paid, while
 * goldDisplay follows the coins as they reach the HUD.
 */
#include "features/raids/gold/ModeGold.h"

#include <algorithm>

#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/FxController.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/Tables.h"
#include "data/challenges/raids/RaidModeData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "features/raids/RaidResult.h"
#include "features/raids/gold/EnemyHyena.h"
#include "features/raids/gold/GoldCollected.h"
#include "features/raids/gold/UIModeGold.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr int kLeastBounty = 100;
constexpr int kCoinsOfElite = 10;
constexpr int kCoinsOfNormal = 3;
constexpr float kNearestPoint = 1;
constexpr float kFarthestPoint = 4.5f;

UIModeGold& Panel() { return UIGamePlay::Instance().GetPanel<UIModeGold>(); }

}  // namespace

REGISTER(ModeGold)

int ModeGold::BountyOf(int rewardValue) {
  // The reward is shared evenly among the hyenas, with a floor: a share of 62 is raised to 100, so
  // a full hunt can then pay more than the reward value.
  return std::max(RoundToInt(static_cast<float>(rewardValue) / static_cast<float>(TOTAL_HYENA)), kLeastBounty);
}

int ModeGold::BountyOfHyena(int bountyPerEnemy, bool isElite) {
  return isElite ? RoundToInt(static_cast<float>(bountyPerEnemy) * MULTIPLY_GOLD_ELITE) : bountyPerEnemy;
}

void ModeGold::Initialize() {
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeGoldData>(GameMode::Gold);
  const int difficulty = DynamicValue::challengeDifficultyIndex;
  enemyLevel = modeData->GetEnemyLevel(difficulty);
  // Worked out once, before the base initializes; SpawnHyena derives each hyena's bounty from it.
  bountyPerEnemy = BountyOf(modeData->GetRewardValue(difficulty));
  BaseMode::Initialize();
}

Prefab ModeGold::GetMapPrefab() { return Prefab(PATH_MAP); }

void ModeGold::StartGame() {
  BaseMode::StartGame();
  CheckSpawn();
}

// The hunt.

void ModeGold::CheckSpawn() {
  if (isEndMode) return;
  if (spawnedEnemies < TOTAL_HYENA && remainingEnemies < HYENA_ALIVE) {
    const int count = HYENA_ALIVE - remainingEnemies;
    // Hyenas are counted when ordered, not when they step out of the portal, so a removal in the
    // meantime doesn't order the same places again. The first call fills the field, and later ones
    // replace a single hyena.
    spawnedEnemies += count;
    remainingEnemies = HYENA_ALIVE;
    for (int index = 0; index < count; ++index) {
      const Vec2 position = GetRandomPosition();
      FxController::Instance().ShowFxSpawnEnemy(position, {this, [this, position] { SpawnHyena(position); }});
    }
  }
  // Reached even when nothing is left to spawn, so the progress still moves for the last hyenas.
  Panel().UpdateEnemyProgress(killed, TOTAL_HYENA);
}

void ModeGold::SpawnHyena(Vec2 position) {
  auto* hyena = dynamic_cast<EnemyHyena*>(SpawnEnemy(EnemyID::HyenaGold, enemyLevel, position, EnemyType::Normal));
  if (!hyena) return;
  const bool isElite = Random::Value() <= RATE_HYENA_ELITE;
  hyena->SetInfo(isElite, BountyOfHyena(bountyPerEnemy, isElite));
  // SetInfo has already put the hyena on the move, so it needs a goal of its own before its next
  // update.
  hyena->GetNewMovePoint();
}

Vec2 ModeGold::GetRandomPosition() const {
  const Vec2 direction = Random::InsideUnitCircle();
  // A draw at the very center has no direction; the point is then the boss position itself.
  const Vec2 heading = SqrLength(direction) < 1e-10f ? Vec2{} : Normalized(direction);
  // Only the direction comes from the circle; the distance is drawn apart, from 1 to 4.5. The
  // clamp is needed because such a point can fall outside the field.
  return map->ClampPointInMap(map->bossPosition->Position() + heading * Random::Range(kNearestPoint, kFarthestPoint));
}

BaseUnit* ModeGold::CountRemoval(int battleId) {
  BaseUnit* hyena = RemoveEnemy(battleId);
  if (!hyena) return nullptr;
  --remainingEnemies;
  // Despite its name this also counts the hyenas that ran away, so escapes bring the end of the
  // hunt closer too.
  ++killed;
  // Runs after both counters have changed, since it fills the gap and shows the progress from
  // them.
  CheckSpawn();
  return hyena;
}

void ModeGold::OnEnemyDie(int battleId) {
  BaseUnit* unit = CountRemoval(battleId);
  if (!unit) return;
  if (const auto* hyena = dynamic_cast<EnemyHyena*>(unit)) {
    // Credited before the coins fly, so neither a lost coin nor the end of the raid can take it
    // away.
    goldCollected += hyena->bounty;
    // The coins are only a show: a fault in them must not cost the hunt.
    Guarded([&] { ScatterCoins(*hyena); });
  }
  if (killed >= TOTAL_HYENA) EndGame(true);
}

void ModeGold::OnHyenaRun(int battleId) {
  // A hyena already removed gives null here, so it can't be counted a second time.
  if (!CountRemoval(battleId)) return;
  if (killed >= TOTAL_HYENA) EndGame(true);
}

// The coins.

void ModeGold::ScatterCoins(const EnemyHyena& hyena) {
  const int coins = hyena.isElite ? kCoinsOfElite : kCoinsOfNormal;
  // The counter's place is read once per kill, and the coins fly to that fixed point.
  const Vec2 icon = Panel().icGold->WorldPoint();
  for (int index = 0; index < coins; ++index) {
    GoldCollected& coin = TakeCoin();
    coin.GetNode().SetPosition(hyena.BodyCenter());
    // The split is made in fractions, so nothing is rounded away: a bounty of 100 in three coins
    // gives 33.33 each.
    coin.Active(static_cast<float>(hyena.bounty) / static_cast<float>(coins), icon,
                [this](float coinBounty) { OnGoldMoveDone(coinBounty); });
  }
}

GoldCollected& ModeGold::TakeCoin() {
  // A hidden coin is a free one. The pool grows only when all are in flight, so it settles at the
  // most coins ever seen at once.
  for (GoldCollected* coin : poolGold) {
    if (!coin->GetNode().IsActiveSelf()) return *coin;
  }
  GoldCollected& coin = prefabGold.Instantiate<GoldCollected>(this);
  poolGold.push_back(&coin);
  return coin;
}

void ModeGold::OnGoldMoveDone(float bounty) {
  goldDisplay += bounty;
  Panel().UpdateGold(goldDisplay);
  AudioManager::PlaySfx(sfxCoin);
}

// The end.

std::vector<RewardData> ModeGold::GetWinRewards() { return modeData->WinRewardsOf(ItemType::GOLD, goldCollected); }

// The outcome is ignored: a hunt that was cut short still pays what was collected, and there is no
// defeat popup.
void ModeGold::CalculateResult(bool, float delay) {
  RaidResult::PayAndShowVictory(*this, GameMode::Gold, GetWinRewards(), "mode_gold", delay);
}

int ModeGold::GetTrackingStageId() const { return DynamicValue::challengeDifficultyIndex + 1; }

}  // namespace qm
