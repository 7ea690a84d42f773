/*
 * Walks a hyena from one random point to the next, and lets an elite one rest and in the end flee.
 * ModeGold calls SetInfo after each spawn and then GetNewMovePoint for the first goal. From then
 * on UpdateMove decides what happens on arrival, while Moving only walks towards movePoint. An
 * escape is reported to ModeGold, which this class therefore needs as the running mode.
 */
#include "features/raids/gold/EnemyHyena.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/play/GameController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "features/raids/gold/ModeGold.h"
#include "foundation/AudioManager.h"

namespace qm {
namespace {

constexpr float kEliteScale = 1.3f;
constexpr float kEliteExtraHp = 3;
constexpr float kEliteRestSeconds = 1.5f;
constexpr float kEliteRestEverySeconds = 5;
constexpr float kEliteFleesAfterSeconds = 15;
/// How far past a wall a fleeing hyena runs before it is gone.
constexpr float kFleeBeyondWall = 1.5f;
// Compared with a squared length: a hyena has arrived within 0.1 of its point.
constexpr float kArrivedSqrDistance = 0.01f;

ModeGold& GoldRaid() { return *Ref(dynamic_cast<ModeGold*>(&CurrentMode())); }

}  // namespace

REGISTER(EnemyHyena)

void EnemyHyena::SetInfo(bool elite, int gold) {
  // Set before the stats are reloaded, because LoadPermanentModifiers reads it to grant the extra
  // hp.
  isElite = elite;
  bounty = gold;
  if (Skeleton* figure = animationController->skeletonAnimation) figure->SetSkin(isElite ? skinElite : skinNormal);
  GetNode().SetLocalScale(isElite ? kEliteScale : 1);
  ReloadStats();
  // Taken after ReloadStats, so the hyena starts full with any elite bonus included.
  hp = stats.maxHp;
  // Run changes the collider, the walls and isRunning; all three are put back here, so a hyena
  // used again starts as a normal quarry.
  bodyCollider->SetActive(true);
  rigid->isStoppedByWalls = true;
  isRunning = false;
  lastTimeSpawn = lastTimeRest = Time::Now();
  ChangeState(BattleState::Move);
}

void EnemyHyena::LoadPermanentModifiers() {
  BaseEnemy::LoadPermanentModifiers();
  if (isElite) AddModifier({{StatModifierType::MaxHpPercent, kEliteExtraHp}});
}

void EnemyHyena::UpdateBehavior() {
  // A fleeing hyena is updated even when it can't be targeted; otherwise it would never arrive and
  // the raid would go on counting it.
  if (isPause || (!isRunning && !isTargetable())) return;
  UpdateBattleState();
  animationController->UpdateSortingOrder();
}

void EnemyHyena::UpdateIdle() {
  if (!isElite) return ChangeState(BattleState::Move);
  if (Time::Now() - lastTimeRest < kEliteRestSeconds) return;
  lastTimeRest = Time::Now();
  // Flight is decided only as a rest ends. If points are reached just on time, rests run from 5 to
  // 6.5, 11.5 to 13 and 18 to 19.5 seconds after the spawn, so the hyena flees at 19.5 and not at
  // 15.
  if (Time::Now() - lastTimeSpawn >= kEliteFleesAfterSeconds) Run();
  ChangeState(BattleState::Move);
}

void EnemyHyena::UpdateMove() {
  if (SqrLength(movePoint - Position()) > kArrivedSqrDistance) return;
  if (isRunning) {
    // An escape goes through OnHyenaRun and not through a death, so it counts towards the hunt but
    // pays no bounty.
    GoldRaid().OnHyenaRun(battleId);
    return Deactive();
  }
  if (isElite && Time::Now() - lastTimeRest >= kEliteRestEverySeconds) {
    lastTimeRest = Time::Now();
    return ChangeState(BattleState::Idle);
  }
  GetNewMovePoint();
}

void EnemyHyena::GetNewMovePoint() { movePoint = GoldRaid().GetRandomPosition(); }

void EnemyHyena::Run() {
  isRunning = true;
  bodyCollider->SetActive(false);
  // Off through the wall it goes: the field's edge is where it gets away.
  rigid->isStoppedByWalls = false;
  AudioManager::PlaySfx(sfxFlee);
  const BaseMap& map = *CurrentMode().map;
  // The side is a coin toss, not the nearer wall. A left wall at -8 gives a goal at -9.5, at the
  // hyena's present height, so it runs straight sideways.
  const float wallX = Random::Value() <= 0.5f ? map.colliderLeft->Position().x - kFleeBeyondWall
                                              : map.colliderRight->Position().x + kFleeBeyondWall;
  movePoint = {wallX, Position().y};
}

void EnemyHyena::Moving() {
  if (!isMoving || !isEnableMove()) return;
  const Vec2 offset = movePoint - Position();
  // On the goal itself there is no direction to normalize.
  if (SqrLength(offset) < 1e-10f) return;
  movement.Walk(Normalized(offset));
}

void EnemyHyena::FaceToTarget() {
  if (isEnableFaceDirection()) SetFacingDirection(movePoint - Position());
}

}  // namespace qm
