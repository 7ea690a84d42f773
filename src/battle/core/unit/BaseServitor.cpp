/*
 * Runs a summoned unit from its arrival to the end of its lifetime. `Initialize` has to come
 * before `Active`, since it sets the summoner, the stats and the duration that the later steps
 * read. After the intro a countdown starts that ends in `Die`, while the idle and move updates
 * choose between returning to the summoner, casting, attacking and looking for a target. Two flags
 * link these steps: `isReturningToSummoner` makes a move a walk home, and `isDisappearing` halts
 * decisions and marks the next intro as a return.
 */
#include "battle/core/unit/BaseServitor.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/play/BaseMode.h"
#include "data/stats/StatUtils.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"

namespace qm {

namespace {

constexpr float kFollowCheckInterval = 0.5f;

}  // namespace

REGISTER(BaseServitor)

void BaseServitor::OnCreate() {
  BaseUnit::OnCreate();
  RegisterListener(EventID::ServitorDisappear, this, &BaseServitor::OnDisappear);
  RegisterListener(EventID::ServitorAppear, this, &BaseServitor::OnAppear);
}

// The stats are a snapshot of the owner's current ones: 200 attack at a scale of 0.5 gives 100,
// and later buffs on the owner change nothing here. Attack speed, range and move speed are the
// summon's own. The scaled values are set after the load so that it cannot replace them.
void BaseServitor::Initialize(BaseUnit& owner, float lifeTime, float scaleHp, float scaleAttack, float scaleDef) {
  summoner = &owner;
  followingTarget = &owner;
  duration = lifeTime;
  GetNode().SetTag(owner.Tag());
  baseStats.LoadBaseStats({.attackPerSecond = attackPerSecond, .attackRange = attackRange, .moveSpeed = moveSpeed});
  baseStats.maxHp = owner.stats.maxHp * scaleHp;
  baseStats.attack = owner.stats.attack * scaleAttack;
  baseStats.def = owner.stats.def * scaleDef;
}

void BaseServitor::CalculateCurrentStats() { stats = StatUtils::ApplyModifiers(baseStats, modifiers); }

// Coming and going.

void BaseServitor::Active(Vec2 position) {
  CurrentMode().AddToTeam(*this);
  // Left over from an earlier activation, the flag would turn the first move into a walk home.
  isReturningToSummoner = false;
  BaseUnit::Active(position);
  Intro(position);
}

// Without an intro animation the summon is ready within this same call; otherwise
// `OnAnimationComplete` finishes the job.
void BaseServitor::Intro(Vec2, Callback<>) { return animIntro.empty() ? DoneIntro() : BeginIntro(); }

void BaseServitor::BeginIntro() {
  ActiveHpAndCollider(false);
  animationController->PlayAnim(animIntro);
}

void BaseServitor::DoneIntro() {
  // A summon that comes back from a disappearance does not get a fresh lifetime. The flag must
  // therefore be read before it is cleared.
  if (!isDisappearing) ActiveLifeTime(true);
  isDisappearing = false;
  ResetAction(true);
}

void BaseServitor::ActiveLifeTime(bool isOn) {
  // Stopping first keeps two countdowns from running at once. Switching off means the life is
  // over, and a duration of 0 or less sets no limit.
  routineLifeTime.Stop();
  if (!isOn) return Die();
  if (duration > 0) routineLifeTime = Start(RoutineLifeTime());
}

Routine BaseServitor::RoutineLifeTime() {
  for (float remaining = duration; remaining > 0;) {
    co_await Seconds(1);
    // Time is taken in whole seconds, so a duration of 2.5 lasts three of them. A second at whose
    // end the summoner is paused does not count; without a summoner each one does.
    if (!summoner || !summoner->isPause) remaining -= 1;
  }
  ActiveLifeTime(false);
}

void BaseServitor::OnDisappear(float delay) {
  // A second event while it is already away is ignored.
  if (!IsActive() || isDead() || isDisappearing) return;
  ResetControllers();
  Disappear(delay);
}

void BaseServitor::OnAppear() {
  if (!IsActive() || isDead() || !isDisappearing) return;
  // It returns 1 to 2 away from a living summoner, or at the map's centre when there is none.
  const bool hasSummoner = summoner && !summoner->isDead();
  Appear(hasSummoner ? Extensions::GetRandomPointAround(summoner->Position(), 1, 2)
                     : CurrentMode().map->GetCenterPoint());
}

void BaseServitor::OnAnimationEventExecute(const std::string& event) {
  BaseUnit::OnAnimationEventExecute(event);
  if (event == eventIntro) ApplyDamageIntro();
}

void BaseServitor::OnAnimationComplete(const std::string& anim) {
  BaseUnit::OnAnimationComplete(anim);
  if (anim == animIntro) DoneIntro();
}

// Decisions.

void BaseServitor::UpdateBehavior() {
  if (!isDisappearing) BaseUnit::UpdateBehavior();
}

void BaseServitor::UpdateIdle() {
  // Being too far from the summoner outranks fighting, though not between two teams.
  if (!CurrentMode().isDualMode() && CheckingFollowSummoner(ServitorFollowCase::OutOfRange)) return ReturnToSummoner();
  if (CanUseSkill() && IsReadySkill()) return UseSkill();
  if (IsTargetInAttackRange()) return combat.AttackWhenRested();

  // This must be read before the search, which can change the target. A target just found leaves
  // the summon idle until the next update, which then sees it as an old one and moves.
  const bool hadTarget = IsTargetAvailable();
  FindNextTarget();
  if (hadTarget && target) {
    ChangeState(BattleState::Move);
  } else if (!hadTarget && !target && CheckingFollowSummoner(ServitorFollowCase::NoTarget)) {
    ReturnToSummoner();
  }
}

void BaseServitor::UpdateMove() {
  if (isReturningToSummoner) {
    // A summon whose summoner has fallen stops on its way back, rather than running to the body for good.
    const bool hasLostSummoner = !summoner || summoner->isDead();
    // On the way back enemies are ignored until the summoner is near enough.
    if (!hasLostSummoner && !CheckingFollowSummoner(ServitorFollowCase::Moving)) return;
    isReturningToSummoner = false;
    return ResetAction(true);
  }
  if (!IsTargetAvailable()) return ChangeState(BattleState::Idle);
  if (CanUseSkill() && IsReadySkill()) return UseSkill();
  if (IsTargetInAttackRange()) combat.AttackWhenRested();
}

bool BaseServitor::CheckingFollowSummoner(ServitorFollowCase followCase) {
  if (!summoner || !summoner->isTargetable()) return false;
  // `IsDue` uses up the check, so each case has its own timer and cannot starve the others.
  if (!IsDue(timeCheckFollow[ToInt(followCase)], kFollowCheckInterval)) return false;
  const float distance = Distance(Position(), summoner->Position());
  // For `Moving` true means near enough to stop; for the other cases it means far enough to go
  // back.
  if (followCase == ServitorFollowCase::Moving) return distance < RANGE_STOP_FOLLOW_SUMMONER;
  return distance >
         (followCase == ServitorFollowCase::NoTarget ? RANGE_FOLLOW_SUMMONER_IDLE : RANGE_FORCE_FOLLOW_SUMMONER);
}

void BaseServitor::ReturnToSummoner() {
  SetTarget(nullptr);
  // Without the flag, `UpdateMove` would find no target and fall back to idle at once.
  isReturningToSummoner = true;
  ChangeState(BattleState::Move);
}

bool BaseServitor::CanUseSkill() {
  // A check during the attack interval does not count, as for heroes: a summon that swings without pause would
  // otherwise spend every check in its swings and never find the moment between two of them.
  return !isAttacking && IsDue(lastTimeCheckSkill, INTERVAL_CHECK_AUTO_SKILL) && isEnableSkill();
}

void BaseServitor::Moving() {
  const BaseUnit* goal = Goal();
  if (isMoving && goal && isEnableMove()) movement.Walk(movement.DirectionBeside(*goal, goal->bodyOffset));
}

void BaseServitor::FaceToTarget() {
  const BaseUnit* goal = Goal();
  if (goal && isEnableFaceDirection()) SetFacingDirection(Normalized(goal->Position() - Position()));
}

// Fighting.

void BaseServitor::ReleaseNormalAttack() {
  BaseUnit::ReleaseNormalAttack();
  // A ranged summon without a bullet prefab strikes its target directly, like a melee one.
  if (isRanged && prefabBullet) {
    ReleaseBullet();
  } else if (target) {
    target->TakeAttack(GetBasicAttackData(), impactAttack);
  }
}

BaseBullet* BaseServitor::ReleaseBullet() { return combat.FireBasicBullet(prefabBullet, impactAttack); }

void BaseServitor::TrackDamageDealt(float damageDealt) {
  // Damage counts for the summoner, as do kills below; without one, neither is recorded here.
  if (summoner) summoner->TrackDamageDealt(damageDealt);
}

void BaseServitor::TrackHeroKills(int victimBattleId) {
  if (summoner) summoner->TrackHeroKills(victimBattleId);
}

}  // namespace qm
