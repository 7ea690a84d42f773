/*
 * Keeps the unit's target, finds allies and enemies by distance or by physics shape, and turns the
 * unit to face a direction. Distance queries filter unit lists with a predicate, while shape
 * queries reduce the overlapping bodies to units that this one can damage. Charm swaps sides
 * inside GetAliveEnemies, so the nearest-target search and GetEnemyInRange follow it without a
 * check of their own.
 */
#include "battle/core/unit/BaseUnit.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Extensions.h"

namespace qm {

namespace {

// Null entries and units out of range are dropped before the predicate runs, so it can take a
// reference.
template <class Predicate>
UnitList InRange(const UnitList& units, Vec2 point, float range, Predicate counts) {
  return Filtered(units, [&](const BaseUnit* unit) {
    return unit && VectorUtils::IsInRange(point, unit->Position(), range) && counts(*unit);
  });
}

template <class Predicate>
BaseUnit* MostCrowded(const UnitList& candidates, float radius, Predicate counts) {
  const UnitList& everybody = GameController::Instance().ActiveUnits();
  // LowestBy wants the smallest score, so the count is negated: 2 and 5 neighbours score -2 and
  // -5, and the second unit wins. Neighbours come from all active units, not just the candidates,
  // and a candidate that passes the predicate counts itself.
  return LowestBy(candidates, [&](const BaseUnit& unit) {
    return -static_cast<float>(InRange(everybody, unit.Position(), radius, counts).size());
  });
}

}  // namespace

// The target.

void BaseUnit::SetTarget(BaseUnit* newTarget) {
  // Setting the same target again must not fire the change hook. For a real change the hook runs
  // first, while `target` still holds the old unit.
  if (target.Get() == newTarget) return;
  OnChangeTarget(newTarget);
  target = newTarget;
}

void BaseUnit::FindNearestTarget() {
  // Nothing that scores this much or more is ever chosen.
  constexpr float kFarthestScore = 100000;
  if (crowdController->isTaunted()) return;
  const auto score = [from = Position()](const BaseUnit& unit) {
    const Vec2 offset = unit.Position() - from;
    // An enemy 3 to the side scores 9, while one 2.5 straight above scores 12.5 and loses although
    // it is nearer.
    return SqrLength(offset) + offset.y * offset.y;  // Units would rather fight side by side than one above the other.
  };
  UnitList candidates = GetAliveEnemies();
  std::erase_if(candidates, [&](const BaseUnit* unit) {
    // A charmed unit gets its own side as candidates, itself included, hence the test against
    // `this`.
    return unit == this || !unit->isTargetable() || score(*unit) >= kFarthestScore;
  });
  // With no candidate left this clears the target.
  SetTarget(LowestBy(candidates, score));
}

bool BaseUnit::IsTargetAvailable() const { return target && target->isTargetable(); }

bool BaseUnit::IsTargetInAttackRange() const {
  // The target's bodyOffset extends the reach: an attack range of 1.5 and an offset of 0.5 reach
  // 2. The null test must come first, as the offset is read from the target.
  return target && IsTargetInRange(stats.attackRange + target->bodyOffset);
}

bool BaseUnit::IsTargetInRange(float range) const {
  return IsTargetAvailable() && VectorUtils::IsInRange(Position(), target->Position(), range);
}

// Lists of units.

UnitList BaseUnit::GetAllies() const { return HasSide() ? CurrentMode().Team(isTeamA()) : UnitList(); }

UnitList BaseUnit::GetAliveAllies(bool isOnlyHero) const {
  return GameController::Instance().GetAliveUnits(isTeamA(), isOnlyHero);
}

UnitList BaseUnit::GetAliveEnemies(bool isOnlyHero) const {
  if (crowdController->isCharm()) return GetAliveAllies(isOnlyHero);
  return GameController::Instance().GetAliveUnits(!isTeamA(), isOnlyHero);
}

UnitList BaseUnit::GetAllyInRange(Vec2 point, float range) const {
  return InRange(GameController::Instance().ActiveUnits(), point, range,
                 [this](const BaseUnit& unit) { return IsAlly(&unit) && unit.isTargetable(); });
}

UnitList BaseUnit::GetEnemyInRange(Vec2 point, float range) const {
  return InRange(GetAliveEnemies(), point, range,
                 [this](const BaseUnit& unit) { return unit.CanTakeDamageFrom(this); });
}

BaseUnit* BaseUnit::GetMostCrowdedAlly(float range, float radius) const {
  return MostCrowded(GetAllyInRange(range), radius,
                     [this](const BaseUnit& unit) { return IsAlly(&unit) && unit.isTargetable(); });
}

BaseUnit* BaseUnit::GetMostCrowdedEnemy(float range, float radius) const {
  return MostCrowded(GetEnemyInRange(range), radius,
                     [this](const BaseUnit& unit) { return unit.CanTakeDamageFrom(this); });
}

UnitList BaseUnit::EnemiesInCircle(Vec2 center, float radius) const {
  return EnemiesAmong(Physics::OverlapCircle(center, radius));
}

UnitList BaseUnit::EnemiesInBox(Vec2 center, Vec2 size, float degrees) const {
  return EnemiesAmong(Physics::OverlapBox(center, size, degrees));
}

UnitList BaseUnit::EnemiesInBox(const Collider& box) const { return EnemiesInBox(box.Position(), box.size); }

UnitList BaseUnit::EnemiesAmong(const std::vector<Collider*>& bodies) const {
  UnitList enemies;
  // The limit counts bodies, not units found: with a limit of 20, bodies past the twentieth are
  // not looked at, even if earlier ones belonged to no unit.
  for (int index = 0; index < std::min(Count(bodies), maxOverlaps); ++index) {
    BaseUnit* unit = UnitOfBody(*bodies[index]);
    if (unit && unit->CanTakeDamageFrom(this)) enemies.push_back(unit);
  }
  return enemies;
}

// Facing.

bool BaseUnit::isFacingRight() const { return flipPoints->LocalScale().x > 0; }

void BaseUnit::Face(bool isRight) {
  animationController->SetFacingRight(isRight);
  // isFacingRight reads this scale back, so it has to change together with the animation's facing.
  flipPoints->SetLocalScale({isRight ? 1 : -1, 1});
}

void BaseUnit::SetFacingDirection(Vec2 dir) {
  const bool isRight = dir.x > 0;
  // A nearly vertical direction keeps the present facing, which stops the unit from flipping on
  // tiny sideways changes.
  if (std::abs(dir.x) > MINIMUM_UPDATE_DIRECTION_VALUE && isRight != isFacingRight()) Face(isRight);
}

// A unit that follows the main hero looks at followingTarget first and falls back to its target.
// With neither, the result is plain right, so callers need no null check.
Vec2 BaseUnit::GetDirectionToTarget() const {
  const BaseUnit* goal = isFollowingMainHero && followingTarget ? followingTarget : target;
  return goal ? Normalized(goal->Position() - Position()) : Vec2(1, 0);
}

}  // namespace qm
