/*
 * Does a unit's aiming, area queries, attack timing, basic bullets and hit rewards. Where the unit
 * has a hook of its own, such as GetAliveEnemies or PlayAnimAttack, the code calls that rather
 * than its counterpart here, so that subclass overrides take effect. Swing and AttackWhenRested
 * cooperate through the unit's isAttacking flag: the first sets it for one attack interval, and
 * the second keeps the unit idle while it is set.
 */
#include "battle/core/unit/UnitCombat.h"

#include "battle/core/PoolingController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Extensions.h"

namespace qm {

namespace {

// `counts` runs last and on non-null units within range, so it needs no checks of its own.
template <class Predicate>
UnitList InRange(const UnitList& units, Vec2 point, float range, Predicate counts) {
  return Filtered(units, [&](const BaseUnit* unit) {
    return unit && VectorUtils::IsInRange(point, unit->Position(), range) && counts(*unit);
  });
}

template <class Predicate>
BaseUnit* MostCrowded(const UnitList& candidates, float radius, Predicate counts) {
  const UnitList& everybody = GameController::Instance().ActiveUnits();
  // The negated count makes the most crowded candidate the lowest: 4 neighbours score -4 and beat
  // 1 neighbour at -1. Everyone active can be a neighbour, including units outside the range that
  // limited the candidates.
  return LowestBy(candidates, [&](const BaseUnit& unit) {
    return -static_cast<float>(InRange(everybody, unit.Position(), radius, counts).size());
  });
}

}  // namespace

// The target.

void UnitCombat::AimAtNearestEnemy() {
  // Nothing that scores this much or more is ever chosen.
  constexpr float kFarthestScore = 100000;
  // Leaving early keeps the taunter as the target until the taunt ends.
  if (unit.crowdController->isTaunted()) return;
  const auto score = [from = unit.Position()](const BaseUnit& other) {
    const Vec2 offset = other.Position() - from;
    // Height counts twice: an offset of (3, 0) scores 9 and one of (1, 2) scores 1 + 4 + 4 = 9, so
    // the two tie although the second is nearer.
    return SqrLength(offset) + offset.y * offset.y;  // Units would rather fight side by side than one above the other.
  };
  UnitList candidates = unit.GetAliveEnemies();
  std::erase_if(candidates, [&](const BaseUnit* other) {
    // The unit can appear in its own enemy list while charmed, and must not target itself.
    return other == &unit || !other->isTargetable() || score(*other) >= kFarthestScore;
  });
  unit.SetTarget(LowestBy(candidates, score));
}

bool UnitCombat::IsTargetAvailable() const { return unit.target && unit.target->isTargetable(); }

bool UnitCombat::IsTargetInAttackRange() const {
  // bodyOffset is read from the target, so the null test guards it; whether the target can be
  // targeted is left to IsTargetInRange.
  return unit.target && unit.IsTargetInRange(unit.stats.attackRange + unit.target->bodyOffset);
}

bool UnitCombat::IsTargetInRange(float range) const {
  return unit.IsTargetAvailable() && VectorUtils::IsInRange(unit.Position(), unit.target->Position(), range);
}

// Whom the areas reach.

UnitList UnitCombat::Allies() const { return unit.HasSide() ? CurrentMode().Team(unit.isTeamA()) : UnitList(); }

UnitList UnitCombat::AliveAllies(bool isOnlyHero) const {
  return GameController::Instance().GetAliveUnits(unit.isTeamA(), isOnlyHero);
}

UnitList UnitCombat::AliveEnemies(bool isOnlyHero) const {
  // Asks for the unit's own living side, which is how charm reaches each query built on this list.
  if (unit.crowdController->isCharm()) return unit.GetAliveAllies(isOnlyHero);
  return GameController::Instance().GetAliveUnits(!unit.isTeamA(), isOnlyHero);
}

bool UnitCombat::CanHurt(const BaseUnit& other) const { return other.CanTakeDamageFrom(&unit); }
bool UnitCombat::IsTargetableAlly(const BaseUnit& other) const { return unit.IsAlly(&other) && other.isTargetable(); }

UnitList UnitCombat::AlliesInRange(Vec2 point, float range) const {
  return InRange(GameController::Instance().ActiveUnits(), point, range,
                 [this](const BaseUnit& other) { return IsTargetableAlly(other); });
}

UnitList UnitCombat::EnemiesInRange(Vec2 point, float range) const {
  return InRange(unit.GetAliveEnemies(), point, range, [this](const BaseUnit& other) { return CanHurt(other); });
}

BaseUnit* UnitCombat::MostCrowdedAlly(float range, float radius) const {
  return MostCrowded(unit.GetAllyInRange(range), radius,
                     [this](const BaseUnit& other) { return IsTargetableAlly(other); });
}

BaseUnit* UnitCombat::MostCrowdedEnemy(float range, float radius) const {
  return MostCrowded(unit.GetEnemyInRange(range), radius, [this](const BaseUnit& other) { return CanHurt(other); });
}

UnitList UnitCombat::EnemiesInCircle(Vec2 center, float radius) const {
  return EnemiesAmong(Physics::OverlapCircle(center, radius));
}

UnitList UnitCombat::EnemiesInBox(Vec2 center, Vec2 size, float degrees) const {
  return EnemiesAmong(Physics::OverlapBox(center, size, degrees));
}

UnitList UnitCombat::EnemiesInBox(const Collider& box) const { return EnemiesInBox(box.Position(), box.size); }

UnitList UnitCombat::EnemiesAmong(const std::vector<Collider*>& bodies) const {
  UnitList enemies;
  // Bodies that belong to no unit use up the limit as well, so a crowded area can return fewer
  // units than maxOverlaps.
  for (int index = 0; index < std::min(Count(bodies), maxOverlaps); ++index) {
    BaseUnit* other = UnitOfBody(*bodies[index]);
    if (other && CanHurt(*other)) enemies.push_back(other);
  }
  return enemies;
}

// The basic attack.

void UnitCombat::Swing() {
  unit.StopMove();
  unit.PlayAnimAttack();
  unit.isAttacking = true;
  // The earlier timer has to stop first, or its callback would clear isAttacking in the middle of
  // the new rest.
  attackInterval.Stop();
  // At 2 attacks per second the rest lasts 0.5 seconds. It counts from the start of the swing, so
  // the animation's time is part of it, and attackPerSecond must be above 0.
  attackInterval = unit.Delay(1 / unit.stats.attackPerSecond, [this] { unit.isAttacking = false; });
}

void UnitCombat::AttackWhenRested() {
  // A unit already in the Attack state is left there, so repeated calls do not restart the attack.
  // Otherwise it goes to Idle while isAttacking is set and to Attack once it is cleared.
  if (unit.state != BattleState::Attack) unit.ChangeState(unit.isAttacking ? BattleState::Idle : BattleState::Attack);
}

BaseBullet* UnitCombat::FireBasicBullet(const Prefab& bulletPrefab, const Prefab& impact) {
  BaseBullet* bullet = PoolingController::Instance().GetBullet(bulletPrefab);
  // Callers must expect null when the pool hands out no bullet.
  if (!bullet) return nullptr;
  // An empty `impact` leaves the bullet's own effect in place.
  if (impact) bullet->fxImpact = impact;
  bullet->Active(*unit.firePoint, &unit, unit.target);
  bullet->SetAttackData(unit.GetBasicAttackData());
  return bullet;
}

// What the hits earn.

void UnitCombat::Leech(const ProcessedAttackData& processed, float damageDealt) {
  const Stats& stats = unit.stats;
  // leechAll applies to each kind of attack, leechAttack to basic ones alone: with 0.1 and 0.2, a
  // basic hit of 50 leeches 15 and a skill hit of 50 leeches 5.
  const float leech = stats.leechAll + (processed.attackType == AttackType::BasicAttack ? stats.leechAttack : 0);
  // The unit is both healer and healed, so its healEffect and its healReceive both scale the
  // amount. The two false arguments turn off sharedHeal and the heal effect.
  if (leech > 0) unit.GetHeal(&unit, leech * damageDealt, false, false);
}

void UnitCombat::CountHeroKill(int victimBattleId) {
  if (!CurrentMode().isDualMode()) return;
  // The cast gives null for a victim that is not a hero, and the IsEnemy test below has to reject
  // that before `victim` is dereferenced.
  auto* victim = dynamic_cast<BaseHero*>(GameController::Instance().GetUnitByBattleId(victimBattleId));
  if (!unit.IsEnemy(victim)) return;
  // The kill counts for any kind of unit; just the streak display needs the killer to be a hero
  // and the interface to exist.
  ++unit.heroKills;
  auto* killer = dynamic_cast<BaseHero*>(&unit);
  if (killer && UIGamePlay::Exists()) UIGamePlay::Instance().ShowKillStreaks(*killer, *victim);
}

}  // namespace qm
