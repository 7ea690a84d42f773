/*
 * Gives an enemy its row of data and its variations for one life, and makes its decisions while
 * idle and while moving. Both updates ask in the same order: is there a target, is a skill ready,
 * is the target in range. Which target it seeks depends on the game mode, whose objective can take
 * precedence over the nearest unit. The skeleton archer replaces the direct shot with an arrow
 * bound for a fixed point.
 */
#include "battle/core/unit/BaseEnemy.h"

#include "battle/core/PoolingController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "data/GameData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {

namespace {

constexpr float kEliteSize = 1.8f;
constexpr float kSpeedScatter = 0.1f;
/// In the hero-experience raid: that an enemy without a target goes for the cart.
constexpr float kCartChance = 0.4f;

}  // namespace

REGISTER(BaseEnemyMelee)
REGISTER(BaseEnemyRanged)
REGISTER(EnemySkeletonArcher)
REGISTER(EnemyLobby)

void BaseEnemy::Active(int enemyLevel, Vec2 position) {
  // `CalculateCurrentStats` reads the level, so it is stored before the activation starts.
  level = enemyLevel;
  Active(position);
}

void BaseEnemy::Renew() {
  enemyData = FindEnemyData();
  LoadEnemyInfoByType();
  BaseUnit::Renew();
}

const EnemyData* BaseEnemy::FindEnemyData() const { return StaticTable<StaticUnitData>().GetEnemyData(enemyId); }

void BaseEnemy::LoadEnemyInfoByType() {
  // Stopping here lets `CalculateCurrentStats` use `enemyData` without a check of its own.
  if (!enemyData) throw ContentError(Format("The enemy {0} has no row.", enemyId));
  faction = enemyData->faction;
  attribute = enemyData->attribute;
  damageType = enemyData->basicAttackDamageType;
  scaleSpeed = Random::Range(-kSpeedScatter, kSpeedScatter);
  scaleAttackSpeed = Random::Range(-kSpeedScatter, kSpeedScatter);
  // The size is set for the other types too, because a reused object may have been an elite in its
  // last life.
  GetNode().SetLocalScale(type == EnemyType::Elite ? kEliteSize : 1);
}

std::string BaseEnemy::GetHierarchyName() const { return Format("{0}-{1}", enemyId, battleId); }

void BaseEnemy::RenameObject() { GetNode().SetName(GetHierarchyName()); }

void BaseEnemy::LoadPermanentModifiers() {
  BaseUnit::LoadPermanentModifiers();
  LoadModifierByType();
}

// The scatter is drawn for each type but applied to normal enemies alone; a big boss gets no
// modifier here.
void BaseEnemy::LoadModifierByType() {
  using enum StatModifierType;
  if (type == EnemyType::Normal) {
    AddModifier({{MoveSpeed, scaleSpeed}, {AttackSpeed, scaleAttackSpeed}});
  } else if (type == EnemyType::Elite) {
    AddModifier({{ScaleMaxHp, 10}, {ScaleAttack, 1.3f}, {ScaleDef, 1.3f}, {ScaleAttackSpeed, 1.2f}});
  }
}

void BaseEnemy::CalculateCurrentStats() { stats = enemyData->CalculateStats(level, modifiers); }

void BaseEnemy::UpdateIdle() {
  // A target found here is acted on in a later update.
  if (!IsTargetAvailable()) return FindNextTarget();
  if (IsReadySkill()) return UseSkill();
  if (!IsTargetInAttackRange()) {
    FindNextTarget();
    // The search above may have found someone closer. An enemy that cannot move stays idle until a
    // target comes within range.
    if (target && isMoveable) ChangeState(BattleState::Move);
  } else if (!isAttacking) {
    ChangeState(AdjustPositionWithAlly() ? BattleState::AdjustPosition : BattleState::Attack);
  }
}

void BaseEnemy::UpdateMove() {
  if (!IsTargetAvailable()) return ChangeState(BattleState::Idle);
  if (IsReadySkill()) return UseSkill();
  if (IsTargetInAttackRange()) return combat.AttackWhenRested();
  ChangeTargetWhenChasing();
}

void BaseEnemy::UseSkill() {
  // `ResetAction` also serves to end a cast, so it has to come before the new state is entered.
  ResetAction(false);
  ChangeState(BattleState::Skill);
}

void BaseEnemy::ChangeTargetWhenChasing() {
  if (isForceChaseTarget() || !IsDue(timeBeginChaseTarget, TIME_CHASE_TARGET)) return;
  // Leaving out the current target makes this a real change, even to a unit farther away. If there
  // is nobody else, the chase goes on.
  if (BaseUnit* other = NearestTo(Position(), Without(Without(GetAliveEnemies(), target), this))) SetTarget(other);
}

void BaseEnemy::FindNextTarget() {
  BaseUnit* objective = CurrentMode().GetObjective();
  if (objective && DynamicValue::gameMode == GameMode::Gems) return SetTarget(objective);
  if (objective && DynamicValue::gameMode == GameMode::HeroExp) {
    // The chance is drawn on each call made without a target. Once the cart is the target the next
    // line keeps it; otherwise the nearest unit is sought.
    if (!target && Random::Chance(kCartChance)) SetTarget(objective);
    if (target.Get() == objective) return;
  }
  FindNearestTarget();
}

bool BaseEnemy::AdjustPositionWithAlly() {
  return type == EnemyType::Normal && DynamicValue::gameMode != GameMode::Tutorial &&
         BaseUnit::AdjustPositionWithAlly();
}

void BaseEnemy::Moving() {
  if (isMoving && target && isEnableMove()) movement.Walk(movement.DirectionBeside(*target, target->bodyOffset));
}

void BaseEnemy::FaceToTarget() {
  if (isEnableFaceDirection()) SetFacingDirection(GetDirectionToTarget());
}

void BaseEnemy::ShowFxDie() { FxController::Instance().ShowFxDie(BodyCenter()); }

void BaseEnemy::Deactive() {
  BaseUnit::Deactive();
  // Storing comes last, since a stored enemy may be taken out for its next life.
  if (isPooling) PoolingController::Instance().StoreEnemy(*this);
}

void EnemySkeletonArcher::ReleaseNormalAttack() {
  if (!target) return;
  const Vec2 point = target->BodyCenter();
  // Calls `BaseUnit` directly, because the release in `RangedAttack` would also fire
  // `bulletPrefab` or strike at once. The point is read beforehand, so the arrow keeps to it
  // whatever becomes of the target.
  BaseUnit::ReleaseNormalAttack();
  GetBullet().Active(this, firePoint->Position(), point, {this, [this, point] { LandArrow(point); }});
}

ParabolProjectile& EnemySkeletonArcher::GetBullet() {
  // Arrows in flight are passed over and a new one is made only when none is free, so the list
  // grows to the largest number in the air at once.
  for (ParabolProjectile* arrow : bullets) {
    if (arrow && !arrow->IsActive()) return *arrow;
  }
  return *bullets.emplace_back(&parabolBullet.InstantiateHidden<ParabolProjectile>());
}

void EnemySkeletonArcher::LandArrow(Vec2 point) {
  constexpr int kBodiesLookedAt = 5;
  if (impactAttack) FxController::Instance().SpawnFx(impactAttack, point);
  // Whoever is at the point on landing is struck, not necessarily the unit aimed at. The attack
  // data is also taken now, not when the arrow was fired.
  if (BaseUnit* struck = TeamAUnitAt(point, kBodiesLookedAt)) struck->TakeAttack(GetBasicAttackData());
}

}  // namespace qm
