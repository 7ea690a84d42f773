/*
 * Runs the life, state machine, stat rebuilding, facing and side checks of a fighting unit, and
 * hands damage, crowd control reactions, targeting and visuals to its helper parts. `Active` shows
 * the unit, adds its controllers, renews it and enters it into the game. After that
 * `UpdateBehavior` drives the current state on each tick, while `OnFixedStep` does the moving.
 * Animation events and endings come back in through `OnAnimationEventExecute` and
 * `OnAnimationComplete`, which fire the basic attack, take the dead off the field and run the
 * handlers bound by skills. Much of it rests on `hp`, since a unit at 0 refuses state changes and
 * resets.
 */
#include "battle/core/unit/BaseUnit.h"

#include "battle/core/damage/DamageRules.h"
#include "battle/core/effects/AuraController.h"
#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "battle/relics/RelicController.h"
#include "data/stats/TeamData.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"

namespace qm {

namespace {

constexpr float kDefaultHeight = 1.3f;
constexpr float kCrowdingDistance = 0.6f;

// Throws rather than returning null, so a template that lacks a required node fails at binding and
// not in the middle of a fight.
Node& RequiredChild(const Node& parent, std::string_view name) {
  Node* child = parent.Find(name);
  if (!child) throw ContentError(Format("The unit {0} has no node \"{1}\".", parent.Path(), name));
  return *child;
}

// Searches the whole subtree, so a tween on a deeply nested child counts as well.
bool IsTweeningInside(Node& node) {
  return Tween::IsTweening(node) || AnyOf(node.Children(), [](const auto& child) { return IsTweeningInside(*child); });
}

}  // namespace

void BaseUnit::OnBind() {
  rigid = Get<Body>();
  animationController = Get<AnimationController>();
  bodyCollider = RequiredChild(GetNode(), "Body").Get<Collider>();
  flipPoints = &RequiredChild(GetNode(), "FlipPoints");
  centerBodyPoint = &RequiredChild(*flipPoints, "CenterBody");
  firePoint = &RequiredChild(*flipPoints, "FirePoint");
  // May stay null, which is why later uses of the bar test it first.
  hpBar = flipPoints->GetInChildren<HealthBar>();
  const Skeleton* figure = animationController->skeletonAnimation;
  presentation.FitToHeight(figure ? figure->Height() : kDefaultHeight);
}

void BaseUnit::OnCreate() {
  if (hpBar) hpBar->Init(*this);
  RegisterListener(EventID::EndGame, this, [this] { OnEndGame(); });
}

void BaseUnit::OnFixedStep() {
  if (!isPause) Moving();
}

void BaseUnit::OnDestroy() { presentation.DestroyDetached(); }

template <class Controller>
void BaseUnit::AddController(Ref<Controller>& controller) {
  // `Initialize` runs on each activation, so a unit that comes back keeps the controllers it
  // already has.
  if (controller) return;
  controller = &GetNode().Add<Controller>();
  controller->Initialize(*this);
}

void BaseUnit::Initialize() {
  AddController(buffController);
  AddController(debuffController);
  AddController(dotController);
  AddController(crowdController);
  AddController(auraController);
  AddController(shieldController);
}

void BaseUnit::Active() {
  Show();  // First, so that a unit that was made hidden has been created before it is renewed.
  // Must come before `Renew`, which resets the controllers without testing them for null.
  Initialize();
  Renew();
  GameController::Instance().AddUnit(*this);
  RenameObject();
}

void BaseUnit::Active(Vec2 position) {
  SetPosition(position);
  Active();
  animationController->UpdateSortingOrder();
}

// The order matters. Resetting the controllers reloads the stats that `GetStartingHp` reads, and
// `hp` must be above 0 before `ResetAction`, which returns at once for a dead unit and would leave
// the old target and flags in place.
void BaseUnit::Renew() {
  ResetControllers();
  heroSkillEffect.Initialize(*this);
  energy = GetStartingEnergy();
  hp = GetStartingHp();
  if (hpBar) {
    hpBar->Reset();
    hpBar->Deactive();
  }
  Tween::Kill(GetNode());
  animationController->ActiveMeshRenderer(true);
  totalHeal = totalShieldAbsorbDamage = totalDamageDealt = 0;
  heroKills = 0;
  isPause = false;  // One that left the field while the battle stood paused was never resumed.
  ResetAction(true);
  animationController->ClearState();
}

void BaseUnit::OnBeginBattle() {
  hp = GetStartingHp();
  UpdateHealthBar();
}

void BaseUnit::ResetAction(bool isClearTarget) {
  // Keeps a late skill ending from making a dying unit targetable again.
  if (isDead()) return;
  if (isClearTarget) SetTarget(nullptr);
  isMoving = false;
  isAttacking = false;
  animationController->Reset();
  ActiveHpAndCollider(true);
}

void BaseUnit::ResetControllers() {
  RemoveBuffs();
  RemoveDebuffs();
}

void BaseUnit::RemoveBuffs() {
  buffController->Reset();
  shieldController->Reset();
  ReloadStats();
}

void BaseUnit::RemoveDebuffs() {
  debuffController->Reset();
  crowdController->Reset();
  dotController->Reset();
  ReloadStats();
}

void BaseUnit::Pause() {
  isPause = true;
  animationController->Pause();
  if (hpBar) hpBar->Pause();
  Tween::Pause(GetNode());
}

void BaseUnit::Resume() {
  isPause = false;
  if (!crowdController->isFrozen()) animationController->Resume();  // A frozen figure stays still until it thaws.
  if (hpBar) hpBar->Resume();
  Tween::Resume(GetNode());
}

bool BaseUnit::IsTweening() const { return IsTweeningInside(GetNode()); }

Routine BaseUnit::UnpausedSeconds(float seconds) {
  // The pause is looked at only when a wait runs out. With 2 seconds, a unit paused from 1.5 to 3
  // is found paused at 2 and goes on at 4, while a pause from 0.5 to 1 adds nothing.
  do {
    co_await Seconds(seconds);
  } while (isPause);
}

Routine BaseUnit::Repeat(int times, float interval, std::function<void()> step) {
  while (times > 0) {
    // A paused round uses up no repetition, so `step` still runs the full number of times. With
    // `times` at 0 or below nothing runs.
    if (!isPause) {
      step();
      --times;
    }
    co_await Seconds(interval);
  }
}

bool BaseUnit::IsDue(double& lastTime, float interval) {
  // `lastTime` moves only on success, and to the present rather than by one interval, so a late
  // check pushes back the ones after it.
  if (Time::Now() - lastTime < interval) return false;
  lastTime = Time::Now();
  return true;
}

// What the unit may do.

bool BaseUnit::isTeamA() const { return Tag() == StaticValue::TAG_TEAM_A; }
// The test avoids a division by zero while `maxHp` is still 0.
float BaseUnit::hpPercent() const { return stats.maxHp > 0 ? Clamp01(hp / stats.maxHp) : 0; }
bool BaseUnit::isTargetable() const { return !isDead() && bodyCollider->IsActive(); }
// The qualified call skips overrides, so a subclass that makes itself untargetable can still be
// hurt unless it overrides this too.
bool BaseUnit::isDamageable() const { return BaseUnit::isTargetable(); }
// `hp` starts at 0, so before the first activation the dead test answers and the missing
// controller is not touched.
bool BaseUnit::isDisableChangeState() const { return isDead() || crowdController->isKnocked(); }
// Before `Initialize` has added the controller, this and the checks like it answer no.
bool BaseUnit::isEnableMove() const { return crowdController && !crowdController->isDisableMove(); }
bool BaseUnit::isEnableAttack() const { return crowdController && !crowdController->isDisableAttack(); }
bool BaseUnit::isEnableSkill() const { return crowdController && !crowdController->isDisableSkill(); }

bool BaseUnit::isEnableFaceDirection() const {
  return state != BattleState::Skill && crowdController && !crowdController->isHardCC();
}

// Stats.

void BaseUnit::ReloadStats() {
  // Without this, each reload would add the same modifiers on top of the last ones.
  // `CalculateCurrentStats` comes last because it needs the full list.
  modifiers.clear();
  LoadPermanentModifiers();
  LoadDurationModifiers();
  CalculateCurrentStats();
}

void BaseUnit::AddModifier(const std::vector<StatModifier>& more) { Append(modifiers, more); }

void BaseUnit::LoadPermanentModifiers() {
  const BaseMode& mode = CurrentMode();
  AddModifier(mode.GetPassiveTeamModifiers(*this));
  AddModifier(mode.GetModeModifiers(*this));
  AddModifier(mode.relic().GetModifiers(*this));
  if (isTeamA() && DynamicValue::teamA) AddModifier(DynamicValue::teamA->GetModifiers());
  if (mode.isDualMode()) AddDualModeModifiers();
}

void BaseUnit::AddDualModeModifiers() {
  using enum StatModifierType;
  AddModifier({{ScaleAttackSpeed, 0.75f}, {HealReceive, -0.5f}, {ControlResistance, 0.3f}});
  // Team A's own modifiers are added by `LoadPermanentModifiers`, so only the other side is served
  // here.
  if (!isTeamA() && DynamicValue::teamB) AddModifier(DynamicValue::teamB->GetModifiers());
}

void BaseUnit::LoadDurationModifiers() {
  buffController->RemainModifiers();
  debuffController->RemainModifiers();
  auraController->RemainModifiers();
  shieldController->RemainModifiers();
}

// Animation.

void BaseUnit::EndSkillAfter(const std::string& anim) {
  OnAnimEnd(anim, [this] { ResetAction(true); });
}

void BaseUnit::EndSkillAfter(std::initializer_list<int> skillIndices) {
  for (const int index : skillIndices) EndSkillAfter(animationController->AnimSkill(index));
}

void BaseUnit::OnAnimationEventExecute(const std::string& event) {
  // The basic attack goes first, then any handler bound to the same event, so a skill can hook
  // into the swing without replacing it.
  if (event == animationController->eventAttack) ReleaseNormalAttack();
  cues.RunEvent(event);
}

void BaseUnit::OnAnimationComplete(const std::string& anim) {
  if (anim == animationController->animDie) {
    Deactive();
  } else if (anim == animationController->animAttack) {
    EndAttack();
  }
  cues.RunAnimEnd(anim);
}

// The state machine.

void BaseUnit::UpdateBehavior() {
  // A unit whose collider is off does not tick, even while alive.
  if (isPause || !isTargetable()) return;
  UpdateBattleState();
  animationController->UpdateSortingOrder();
}

void BaseUnit::UpdateBattleState() {
  FaceToTarget();
  switch (state) {
    case BattleState::None: return ChangeState(BattleState::Idle);
    case BattleState::Idle: return UpdateIdle();
    case BattleState::Move: return UpdateMove();
    case BattleState::Attack: return UpdateAttack();
    case BattleState::Fear: return UpdateFear();
    // States such as `Skill` and `Intro` do nothing per tick and wait for something else, such as
    // the end of an animation, to move them on.
    default: return;
  }
}

void BaseUnit::SetState(BattleState newState) {
  // Worked out before `state` is overwritten. `OnSkillEnd` then sees the new state, and a further
  // state change from inside it does not count as ending the cast again.
  const bool endsCast = state == BattleState::Skill && newState != BattleState::Skill;
  state = newState;
  if (endsCast) OnSkillEnd();
}

void BaseUnit::ChangeState(BattleState newState, bool isForceChange) {
  // Forcing only allows entering the same state anew; it does not get past death or a knock.
  if (isDisableChangeState() || (newState == state && !isForceChange)) return;
  SetState(newState);
  switch (newState) {
    case BattleState::Idle: return BeginIdle();
    case BattleState::Move: return BeginMove();
    case BattleState::Attack:
      // `state` is already `Attack` here, so the fallback is a real change and passes the test for
      // equal states.
      return crowdController->isDisableAttack() ? ChangeState(BattleState::Idle) : BeginAttack();
    case BattleState::AdjustPosition: return BeginAdjustPosition(isHigherYAxis);
    default: return;
  }
}

// Movement.

void BaseUnit::BeginIdle() {
  StopMove();
  animationController->PlayAnimIdle();
}

void BaseUnit::BeginMove() {
  isMoving = true;
  animationController->PlayAnimMove();
}

void BaseUnit::StopMove() { isMoving = false; }

void BaseUnit::BeginFollowMainHero() {
  SetTarget(nullptr);
  isFollowingMainHero = true;
  isMoving = true;
}

bool BaseUnit::AdjustPositionWithAlly() {
  return IsCrowdedBy(Filtered(GetAliveAllies(), [](BaseUnit* ally) { return ally->IsActive(); }), kCrowdingDistance);
}

bool BaseUnit::IsCrowdedBy(const UnitList& others, float distance) {
  const BaseUnit* nearest = NearestTo(Position(), Without(others, this));
  // Only the nearest unit is judged. If it is walking or already stepping aside, a standing one
  // slightly further off is ignored.
  if (!nearest || nearest->state == BattleState::Move || nearest->state == BattleState::AdjustPosition) return false;
  // Compares squares to save a root: at a `distance` of 0.6, a neighbour 0.5 away gives 0.25
  // against 0.36 and crowds the unit.
  if (SqrDistance(Position(), nearest->Position()) > distance * distance) return false;
  // The higher of the two steps up and the lower down, so they part. At equal height this is
  // false.
  isHigherYAxis = Position().y > nearest->Position().y;
  return true;
}

void BaseUnit::BeginAdjustPosition(bool isUpwards) {
  if (!isEnableMove()) return;
  movement.StepAside(isUpwards, [this] {
    // The state may have changed during the step, by a stun for instance, and must not be
    // overwritten with `Idle`.
    if (state == BattleState::AdjustPosition) ChangeState(BattleState::Idle);
  });
}

// Sides.

bool BaseUnit::HasSide() const { return isTeamA() || Tag() == StaticValue::TAG_TEAM_B; }
// Two units without a side tag are neither allies nor enemies, even if their tags match.
bool BaseUnit::IsAlly(const BaseUnit* unit) const { return unit && unit->Tag() == Tag() && HasSide(); }
bool BaseUnit::IsEnemy(const BaseUnit* unit) const {
  return unit && unit->Tag() != Tag() && HasSide() && unit->HasSide();
}
bool BaseUnit::IsWeakerThan(FactionType attackerFaction) const { return DamageRules::Beats(attackerFaction, faction); }

bool BaseUnit::CanTakeDamageFrom(const BaseUnit* attacker) const {
  // A null attacker fails both side checks, so its controller is not reached.
  return isDamageable() && (IsEnemy(attacker) || (IsAlly(attacker) && attacker->crowdController->isCharm()));
}

// The target and facing.

void BaseUnit::SetTarget(BaseUnit* newTarget) {
  if (target.Get() == newTarget) return;
  // Called before the assignment, so an override can still read the old target from `target`.
  OnChangeTarget(newTarget);
  target = newTarget;
}

bool BaseUnit::isFacingRight() const { return flipPoints->LocalScale().x > 0; }

void BaseUnit::Face(bool isRight) {
  animationController->SetFacingRight(isRight);
  // The sign of this scale is also the record of the facing, which `isFacingRight` reads back.
  flipPoints->SetLocalScale({isRight ? 1 : -1, 1});
}

void BaseUnit::SetFacingDirection(Vec2 dir) {
  const bool isRight = dir.x > 0;
  // The dead zone stops flickering when the goal is almost straight above or below: a unit facing
  // left keeps doing so at an x of 0.05.
  if (std::abs(dir.x) > MINIMUM_UPDATE_DIRECTION_VALUE && isRight != isFacingRight()) Face(isRight);
}

Vec2 BaseUnit::GetDirectionToTarget() const {
  const BaseUnit* goal = isFollowingMainHero && followingTarget ? followingTarget : target;
  // With no goal the answer is a plain right, so callers get a unit vector and not zero.
  return goal ? Normalized(goal->Position() - Position()) : Vec2(1, 0);
}

Vec2 BaseUnit::ClampInMap(Vec2 point) { return CurrentMode().map->ClampPointInMap(point); }

}  // namespace qm
