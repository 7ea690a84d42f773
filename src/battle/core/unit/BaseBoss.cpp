/*
 * Takes a boss through its entrance and then through a cycle of skills on top of the ordinary
 * melee behaviour. Skills are kept in a list and known by index, each with the time from which it
 * is ready. Choosing and casting are separate steps joined by `actionSkill`: a readiness check
 * stores the choice there, and casting and cancelling read it. The dual variant brings its own
 * warm-up time and modifiers, and a choice by priority instead of by chance.
 */
#include "battle/core/unit/BaseBoss.h"

#include <numeric>

#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/play/BaseMode.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"

namespace qm {

namespace {

constexpr int kMaxOverlaps = 6;
constexpr float kWalkInDistance = 5;
constexpr float kSecondsAfterIntro = 1;

}  // namespace

REGISTER(BaseBoss)
REGISTER(BaseBossDual)

void BaseBoss::OnCreate() {
  BaseEnemyMelee::OnCreate();
  combat.maxOverlaps = kMaxOverlaps;
}

void BaseBoss::Renew() {
  BaseEnemyMelee::Renew();
  // The list of skills outlasts a life, but its ready times do not: without this, a reused boss
  // would start with the cooldowns of its last life.
  for (int skill = 0; skill < SkillCount(); ++skill) SetReadyIn(skill, GetWarmUpTime());
}

// The entrance.

void BaseBoss::Intro(Vec2 spawnPosition, Callback<> callback) {
  if (animIntro.empty()) {
    callback();
    timeCheckIntervalUseSkill = Time::Now();
    return;
  }
  introCallback = std::move(callback);
  SetState(BattleState::Intro);
  ActiveHpAndCollider(false);
  // A boss that walks in starts to the right of its place: for a spawn at (3, 0) it begins at (8,
  // 0). The position must be set before the sorting below, which reads its y.
  SetPosition(spawnPosition + Vec2(isMoveIntro ? kWalkInDistance : 0, 0));
  Face(spawnPosition);
  animationController->UpdateSortingOrder();
  // A walk loops, and the end of the tween finishes the entrance. An entrance in place plays once,
  // and `OnAnimationComplete` finishes it.
  animationController->PlayAnim(animIntro, isMoveIntro);
  if (isMoveIntro) Tween::Move(GetNode(), spawnPosition, DURATION_INTRO).OnComplete(this, [this] { IntroDone(); });
}

void BaseBoss::IntroDone() {
  animationController->PlayAnimIdle();
  // The state is still `Intro` during this second, so `UpdateBattleState` makes no decisions until
  // the reset.
  Delay(kSecondsAfterIntro, [this] {
    ResetAction(false);
    if (isMoveIntro && introCallback) timeCheckIntervalUseSkill = Time::Now();
    introCallback();
  });
}

void BaseBoss::UpdateBattleState() {
  if (state != BattleState::Intro) BaseEnemyMelee::UpdateBattleState();
}

void BaseBoss::ChangeState(BattleState newState, bool isForceChange) {
  BaseEnemyMelee::ChangeState(newState, isForceChange);
  // `ChangeTargetWhenChasing` measures from this time, so a chase is timed from the latest change
  // of state.
  timeBeginChaseTarget = Time::Now();
}

void BaseBoss::OnAnimationEventExecute(const std::string& event) {
  BaseEnemyMelee::OnAnimationEventExecute(event);
  if (event == eventSkill) ReleaseSkill();
}

void BaseBoss::OnAnimationComplete(const std::string& anim) {
  BaseEnemyMelee::OnAnimationComplete(anim);
  if (anim == animIntro && !isMoveIntro) IntroDone();
}

// The skill cycle.

void BaseBoss::AddSkill(float cooldown, std::function<void()> start, std::function<bool()> condition) {
  skills.push_back({cooldown, std::move(start), std::move(condition)});
}

void BaseBoss::SetReadyIn(int skill, float seconds) { skills.at(skill).timeReady = Time::Now() + seconds; }

bool BaseBoss::IsReady(int skill) const {
  const Skill& entry = skills.at(skill);
  // A skill without a condition needs only its time to have come.
  return Time::Now() >= entry.timeReady && (!entry.condition || entry.condition());
}

bool BaseBoss::isNotAvailableSkill() const { return isDead() || !isEnableSkill() || state == BattleState::Skill; }

bool BaseBoss::PassSkillGate() {
  return IsDue(timeCheckIntervalUseSkill, INTERVAL_CHECK_USE_SKILL) && !isNotAvailableSkill();
}

// On true the choice is waiting in `actionSkill`, and the idle and move updates call `UseSkill`
// right after.
bool BaseBoss::IsReadySkill() {
  if (!PassSkillGate()) return false;
  return ChooseRandomReady(AllSkills());
}

std::vector<int> BaseBoss::AllSkills() const {
  std::vector<int> all(skills.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

bool BaseBoss::ChooseRandomReady(const std::vector<int>& candidates) {
  std::vector<int> ready;
  for (const int skill : candidates) {
    if (IsReady(skill)) ready.push_back(skill);
  }
  // With nothing ready, `actionSkill` keeps the earlier choice.
  if (!ready.empty()) actionSkill = Random::Pick(ready);
  return !ready.empty();
}

void BaseBoss::CastSkill(int skill) {
  actionSkill = skill;
  UseSkill();
}

void BaseBoss::UseSkill() {
  BaseEnemyMelee::UseSkill();
  // This refers into `skills`, so a `start` must not add skills: the vector could move while it
  // runs.
  const Skill& chosen = skills.at(actionSkill);
  // The cooldown begins before `start`, because `start` may call `CancelSkill`, which makes the
  // skill ready again. In the other order the cooldown would overwrite that.
  SetReadyIn(actionSkill, chosen.cooldown);
  chosen.start();
}

void BaseBoss::CancelSkill() {
  SetReadyIn(actionSkill, 0);
  ResetAction(true);
}

// Hit points.

void BaseBoss::UpdateHealthBar() {
  // In this mode the hit points are shown by the mode itself, and the boss's own bar is hidden.
  if (DynamicValue::gameMode != GameMode::Gears) return BaseEnemyMelee::UpdateHealthBar();
  if (hpBar) hpBar->Deactive();
  CurrentMode().ShowBossHp(hp, stats.maxHp);
}

void BaseBoss::Die() {
  BaseEnemyMelee::Die();
  PlaySfx(sfxDie);
}

std::vector<StatModifier> BaseBossDual::GetBossModifiers() {
  return {{StatModifierType::ScaleAttack, SCALE_ATTACK}, {StatModifierType::ScaleMaxHp, SCALE_HP}};
}

void BaseBossDual::OnCreate() {
  BaseBoss::OnCreate();
  RegisterListener(EventID::UseSkill, this, &BaseBossDual::OnHeroUseSkill);
}

void BaseBossDual::WarmUpSkills() {
  // Replaces whatever wait is running, so a skill with a longer cooldown left becomes ready
  // sooner.
  for (int skill = 0; skill < SkillCount(); ++skill) SetReadyIn(skill, timeWarmUpSkills);
}

// The order of the list is the priority: for {2, 0} with both ready, skill 2 is chosen. If none is
// ready, `actionSkill` is unchanged.
bool BaseBossDual::ChooseFirstReady(std::initializer_list<int> order) {
  for (const int skill : order) {
    if (!IsReady(skill)) continue;
    actionSkill = skill;
    return true;
  }
  return false;
}

void BaseBossDual::EndCastAfter(const std::string& anim) {
  OnAnimEnd(anim, [this] { ResetAction(false); });
}

}  // namespace qm
