/*
 * Runs the escort from the first walk to the payout. The cart and the heroes walk in together
 * while a delay counts towards the first wave. From then on deaths drive everything: the last
 * enemy of a wave calls the next wave, and the last of a turn starts a chain of regrouping,
 * marching and arriving that ends in a new first wave. That chain hands over through tweens and
 * delays, so the wave, turn and level counters are shared between callbacks. Clearing the final
 * turn wins, and the cart's death loses.
 */
#include "features/raids/hero_exp/ModeHeroExp.h"

#include <memory>

#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/GameConfig.h"
#include "data/Tables.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "features/raids/RaidResult.h"
#include "features/raids/RaidSpawn.h"
#include "features/raids/hero_exp/EnemyOrcCart.h"
#include "features/raids/hero_exp/MapExp.h"
#include "features/raids/hero_exp/UIModeHeroExp.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr float kIntroWalk = 6.5f;
constexpr float kSecondsPerUnit = 0.5f;
// The intro walk takes 6.5 * 0.5 = 3.25 seconds, so the first wave at 3.5 finds everyone in place.
constexpr float kFirstWaveDelay = 3.5f;
constexpr float kRegroupDelay = 2;
constexpr float kMarchDelay = 1;
constexpr float kMarch = 7;
constexpr float kServitorLingerSeconds = 0.5f;

UIModeHeroExp& Panel() { return UIGamePlay::Instance().GetPanel<UIModeHeroExp>(); }

void ShiftRight(Node& node, float distance) { node.SetPosition(node.Position() + Vec2(distance, 0)); }

}  // namespace

REGISTER(ModeHeroExp)

void ModeHeroExp::Initialize() {
  // Fetched before the base initializes, so it is already set for any override that the base
  // calls.
  modeData = StaticTable<StaticGameModeData>().GetModeData<ModeHeroExpData>(GameMode::HeroExp);
  BaseMode::Initialize();
}

Prefab ModeHeroExp::GetMapPrefab() { return Prefab(PATH_MAP); }

// Requires that the map built from PATH_MAP is a MapExp, since the cast gives null for any other
// type.
MapExp& ModeHeroExp::Map() const { return *Ref(dynamic_cast<MapExp*>(map.Get())); }

BaseUnit* ModeHeroExp::GetObjective() const { return orcCart; }

void ModeHeroExp::CreateTeamA() {
  // The cart is read by position in the difficulty list; before any choice it takes the first step.
  const int level =
      NearestEntry(GameConfig::Instance().challengeDifficulties, DynamicValue::challengeDifficultyIndex).enemyLevel;
  DebugCustom::Log("LevelCard={0}", level);
  orcCart = &orcCartPrefab.Instantiate<EnemyOrcCart>();
  // The tag goes on before activation, so the cart is already marked as team A when it becomes
  // active.
  orcCart->GetNode().SetTag(std::string(StaticValue::TAG_TEAM_A));
  orcCart->Active(level, Map().orcCartPoint->Position());
  // Whatever activating the cart put in the team list is dropped here, before the base method
  // builds the team.
  teamA().clear();
  BaseMode::CreateTeamA();
}

// Only waits one second and counts nothing down.
Routine ModeHeroExp::RoutineTimer() { co_await Seconds(1); }

void ModeHeroExp::StartGame() {
  Intro();
  const int difficulty = DynamicValue::challengeDifficultyIndex;
  curEnemyLevel = modeData->GetEnemyLevel(difficulty);
  totalTurns = TOTAL_TURNS;
  totalWaves = TOTAL_WAVES;
  stepLevel = STEP_INCREASE_LEVEL;
  Panel().UpdateReward(modeData->GetRewardValue(difficulty));
  // The base start waits until the first wave exists. The counters above are set before the delay,
  // because SpawnWave reads them.
  Delay(kFirstWaveDelay, [this] {
    SpawnWave();
    BaseMode::StartGame();
  });
}

void ModeHeroExp::Intro() {
  UIGamePlay::Instance().uiContent->Hide();
  AudioManager::PlaySfx(sfxCartRoll);
  MoveEntity(*orcCart, kIntroWalk);
  for (BaseHero* hero : GetHeroes(TeamID::A)) MoveEntity(*hero, kIntroWalk);
}

// Walks the entity to the right at kSecondsPerUnit, so 7 units take 3.5 seconds. Callers move the
// cart and the heroes by the same distance, which keeps them in step.
void ModeHeroExp::MoveEntity(BaseUnit& entity, float distance, std::function<void()> onComplete) {
  flagIntro = true;
  entity.animationController->UpdateSortingOrder();
  entity.animationController->PlayAnimMove();
  Tween::Move(entity, entity.Position() + Vec2(distance, 0), distance * kSecondsPerUnit)
      .OnComplete(&entity, [this, &entity, onComplete = std::move(onComplete)] {
        entity.ResetAction(true);
        entity.animationController->PlayAnimIdle();
        flagIntro = false;
        // Runs after flagIntro is cleared, so the callback sees the walk as finished.
        if (onComplete) onComplete();
      });
}

// The waves.

void ModeHeroExp::SpawnWave() {
  // Keeps the size of the new wave, which OnEnemyDie counts down to decide when the wave is over.
  remainingEnemies = SpawnRaidWave(*this, poolEnemyIDs, curEnemyLevel, [this] { return GetRandomSpawnPosition(); });
  Panel().UpdateWave(curWaveIndex, totalWaves);
  Panel().UpdateTurn(curTurnIndex, totalTurns);
}

Vec2 ModeHeroExp::GetRandomSpawnPosition() const {
  constexpr SpawnRing kAroundCart{.sideLowest = -4, .sideHighest = 4, .above = 4.5f, .below = -4.5f};
  // The ring is centred on where the cart stands now, so spawning follows it along the road.
  // Points that fall outside the map are pulled back in.
  return map->ClampPointInMap(kAroundCart.RandomPointAround(orcCart->Position()));
}

void ModeHeroExp::OnEnemyDie(int battleId) {
  if (!RemoveEnemy(battleId)) return;
  // Waits for the last enemy of the wave, and does nothing more once the mode has ended.
  if (--remainingEnemies >= 1 || isEndMode) return;
  if (curWaveIndex < totalWaves - 1) {
    ++curWaveIndex;
    return SpawnWave();
  }
  // Indices start at 0, so with three turns the win comes at index 2, after nine waves.
  if (curTurnIndex >= totalTurns - 1) return EndGame(true);
  EndTurn();
  // The march lasts past this return, so the next wave already reads the raised level and turn. A
  // raid that starts at level 10 goes on with 11 and then 12.
  curEnemyLevel += stepLevel;
  ++curTurnIndex;
}

void ModeHeroExp::OnAllyDie(int battleId) {
  // Losing the cart is a defeat at once, whoever is still alive. Other deaths are left to the base
  // rules.
  if (orcCart && battleId == orcCart->battleId) return EndGame(false);
  BaseMode::OnAllyDie(battleId);
}

// The march between turns.

void ModeHeroExp::EndTurn() {
  CameraController::Instance().SetTargetFollow(orcCart.Get());
  Panel().UpdateTurn(curTurnIndex, totalTurns);
  UIGamePlay::Instance().groupManualControl->Hide();
  int busy = 0;
  for (BaseHero* hero : GetAliveHeroes(TeamID::A)) {
    // A hero who can't be targeted or is still being tweened counts as busy. One such hero is
    // enough to hold back the regrouping for kRegroupDelay.
    if (hero->isTargetable() && !Tween::IsTweening(*hero)) continue;
    DebugCustom::Log("[Tweening] {0}", hero->GetHierarchyName());
    ++busy;
  }
  if (busy > 0) {
    Delay(kRegroupDelay, [this] { Regroup(); });
  } else {
    Regroup();
  }
}

// Sends each living hero back to formation, and the last one to arrive starts the march. Walking
// time depends on distance: 3 units take 1.5 seconds and 6 take 3, so the arrivals have to be
// counted.
void ModeHeroExp::Regroup() {
  flagIntro = true;
  const HeroList heroes = GetAliveHeroes(TeamID::A);
  // Shared by the arrival callbacks, which run after this method has returned.
  auto arrived = std::make_shared<int>(0);
  for (int place = 0; place < Count(heroes); ++place) {
    BaseHero& hero = *heroes[place];
    // The place counts living heroes only, so survivors close up on the first points. The offset
    // matches the intro walk, which also took the cart 6.5 past its own point.
    const Vec2 goal = map->heroBeginPositions.at(place)->Position() + Vec2(kIntroWalk, 0);
    hero.ResetAction(true);
    hero.Face(hero.Position().x < goal.x);
    hero.animationController->PlayAnimMove();
    Tween::Move(hero, goal, Length(goal - hero.Position()) * kSecondsPerUnit)
        .OnComplete(&hero, [this, &hero, arrived, total = Count(heroes)] {
          hero.Face(true);
          hero.animationController->PlayAnimIdle();
          hero.ActiveHpAndCollider(true);
          if (++*arrived < total) return;
          // The start points move by the same 7 units that everyone is about to march, so the 6.5
          // offset holds again at the next regroup.
          for (Node* point : map->heroBeginPositions) ShiftRight(*point, kMarch);
          ShiftRight(*Map().orcCartPoint, kMarch);
          MoveToNextTurn();
        });
  }
}

void ModeHeroExp::MoveToNextTurn() {
  PostEvent(EventID::ServitorDisappear, kServitorLingerSeconds);
  for (BaseHero* hero : GetAliveHeroes(TeamID::A)) hero->HideAllFxAndItems();
  Delay(kMarchDelay, [this] {
    AudioManager::PlaySfx(sfxCartRoll);
    MoveEntity(*orcCart, kMarch, [this] { OnCartArrived(); });
    // The living heroes are listed again after the delay, so one who is no longer alive does not
    // march.
    for (BaseHero* hero : GetAliveHeroes(TeamID::A)) MoveEntity(*hero, kMarch);
    // The walls move as the march begins, while the margins and the camera limits wait until the
    // cart arrives.
    ShiftRight(*map->colliderLeft, leftColliderAdd);
    ShiftRight(*map->colliderRight, rightColliderAdd);
  });
}

void ModeHeroExp::OnCartArrived() {
  ShiftRight(*map->marginLeft, leftMapAdd);
  ShiftRight(*map->marginRight, rightMapAdd);
  CameraController& camera = CameraController::Instance();
  // Read after the margins have shifted, so the camera gets the new limits.
  camera.SetMarginLeft(map->marginLeft->Position().x);
  camera.SetMarginRight(map->marginRight->Position().x);
  // Spawning comes after the walls and margins have moved, because spawn points are clamped to the
  // map.
  ResetWave();
  UIGamePlay::Instance().groupManualControl->Show();
  flagIntro = false;
  SetControllingHero(controllingHeroBattleId, true);
}

void ModeHeroExp::ResetWave() {
  curWaveIndex = 0;
  SpawnWave();
}

// The end.

std::vector<RewardData> ModeHeroExp::GetWinRewards() {
  return modeData->GetWinRewards(DynamicValue::challengeDifficultyIndex);
}

void ModeHeroExp::CalculateResult(bool isWin, float delay) {
  // Only a win goes on to collect and pay the rewards.
  if (!isWin) return RaidResult::ShowDefeat(*this, delay);
  RaidResult::PayAndShowVictory(*this, GameMode::HeroExp, GetWinRewards(), "mode_heroexp", delay);
}

}  // namespace qm
