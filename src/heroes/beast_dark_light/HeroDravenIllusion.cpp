/*
 * Runs a short-lived clone that fights beside the hero. Init works out its weakened stats and
 * leaves it hidden; Active puts it in the team and holds its behaviour back until DoneIntro, while
 * OnShow starts the countdown that ends in Die. In between, UpdateIdle and UpdateMove choose
 * between shooting, closing on a target and walking back to the hero, and Moving carries that
 * choice out. Init has to come before Active, since stats, lifetime and following all rest on what
 * it stores.
 */
#include "heroes/beast_dark_light/HeroDravenIllusion.h"

#include <cmath>

#include "battle/core/SkillKit.h"
#include "data/stats/StatUtils.h"
#include "data/units/HeroData.h"
#include "foundation/enums/GameModeType.h"
#include "heroes/beast_dark_light/HeroDraven.h"

namespace qm {

namespace {

constexpr float kIntroSeconds = 0.8f;
// The lifetime is counted in whole steps, so it rounds up: 0.5 seconds takes three steps and ends
// at 0.6.
constexpr float kLifeStep = 0.2f;
constexpr float kFollowCheckInterval = 1;
/// How far it may stray before it walks back to him, and how near it comes before it stops.
constexpr float kStrayAcross = 3.5f, kStrayUpOrDown = 5;
constexpr float kBackAcross = 2.5f, kBackUpOrDown = 3.5f;
constexpr float kFollowGap = 0.5f;

bool IsLobby() { return IsLobbyMode(CurrentMode().type); }

}  // namespace

REGISTER(HeroDravenIllusion)

void HeroDravenIllusion::Init(HeroDraven& owner, float lifeTime) {
  heroDraven = &owner;
  followingTarget = &owner;
  duration = lifeTime;
  GetNode().SetTag(owner.Tag());
  Detach(fxDie);
  // Worked out afresh from his rarity and level, not from his current stats, so what battle has
  // done to those does not carry over. Just attack and maximum hp are then scaled: at a powerRate
  // of 0.5, 200 attack becomes 100.
  baseStats = owner.heroData->CalculateStats(owner.battleData.rarity, owner.battleData.level, {});
  baseStats.attack *= owner.skillDataIllusion->powerRate;
  baseStats.maxHp *= owner.skillDataIllusion->powerRate;
  isInitialized = true;
  Hide();
}

// Coming and going.

void HeroDravenIllusion::Active(Vec2 position) {
  CurrentMode().AddToTeam(*this);
  BaseUnit::Active(position);
  animationController->PlayAnim(animIntro);
  doneIntro = false;
  ActiveHpAndCollider(false);
  Delay(kIntroSeconds, [this] { DoneIntro(); });
}

void HeroDravenIllusion::DoneIntro() {
  if (isDead()) return;
  doneIntro = true;
  ResetAction(true);
}

void HeroDravenIllusion::OnShow() {
  BaseUnit::OnShow();
  // Before Init the duration is still 0, and the routine would go straight to Die.
  if (isInitialized) Start(RoutineDuration());
}

void HeroDravenIllusion::OnHide() {
  BaseUnit::OnHide();
  StopAllRoutines();
}

/// Its time holds while he is paused, not while it is.
Routine HeroDravenIllusion::RoutineDuration() {
  for (float remaining = duration; remaining > 0;) {
    co_await Seconds(kLifeStep);
    if (!heroDraven || !heroDraven->isPause) remaining -= kLifeStep;
  }
  Die();
}

void HeroDravenIllusion::OnResummon() {
  if (IsActive()) Die();
}

void HeroDravenIllusion::Die() {
  BaseUnit::Die();
  CurrentMode().RemoveFromTeam(*this);
  Deactive();
  fxDie->PlayAt(BodyCenter());
}

void HeroDravenIllusion::UpdateBehavior() {
  if (doneIntro) BaseUnit::UpdateBehavior();
}

// Starts from the reduced stats kept by Init each time, so the reduction is neither lost nor
// applied twice when modifiers change.
void HeroDravenIllusion::CalculateCurrentStats() { stats = StatUtils::ApplyModifiers(baseStats, modifiers); }

// Deciding and walking.

void HeroDravenIllusion::UpdateIdle() {
  // Straying is checked before any target, so returning to him outranks a fight that could start
  // now.
  if (IsChangeFollowCondition()) {
    BeginFollowMainHero();
    return ChangeState(BattleState::Move);
  }
  if (!IsTargetAvailable()) return FindNextTarget();
  if (IsTargetInAttackRange()) return ChangeState(BattleState::Attack);
  FindNextTarget();
  if (target) ChangeState(BattleState::Move);
}

void HeroDravenIllusion::UpdateMove() {
  // While it follows him it ignores enemies, even those in range, until it is near enough again.
  if (!isFollowingMainHero) {
    if (!IsTargetAvailable()) return ChangeState(BattleState::Idle);
    if (IsTargetInAttackRange()) ChangeState(BattleState::Attack);
  } else if (IsChangeFollowCondition()) {
    StopFollowMainHero();
    ResetAction(true);
  }
}

bool HeroDravenIllusion::IsChangeFollowCondition() {
  if (!heroDraven || !heroDraven->isTargetable()) return false;
  if (!IsDue(lastTimeCheckFollow, kFollowCheckInterval)) return false;
  const float across = std::abs(Position().x - heroDraven->Position().x);
  const float upOrDown = std::abs(Position().y - heroDraven->Position().y);
  // Straying on either axis starts the walk, but both must be close to end it. The gap between the
  // limits stops it from dithering: 4 across sets it off, 3 across keeps it walking, and 2.4
  // across with 3 up or down lets it stop.
  if (state == BattleState::Idle) return upOrDown > kStrayUpOrDown || across > kStrayAcross;
  if (state == BattleState::Move) return upOrDown < kBackUpOrDown && across < kBackAcross;
  return false;
}

void HeroDravenIllusion::Moving() {
  if (!isMoving || !isEnableMove()) return;
  if (isFollowingMainHero && heroDraven) return movement.Walk(movement.DirectionBeside(*heroDraven, kFollowGap));
  if (target) return movement.Walk(movement.DirectionBeside(*target, target->bodyOffset));
  // With nobody to walk to, it heads for the origin: from (3, 4) the direction is (-0.6, -0.8).
  movement.Walk(Normalized(-Position()));
}

/// While it follows him, it faces him.
void HeroDravenIllusion::FaceToTarget() {
  if (isEnableFaceDirection() && (isFollowingMainHero || target)) SetFacingDirection(GetDirectionToTarget());
}

// Fighting.

AttackData HeroDravenIllusion::GetBasicAttackData(float damageMultiply) {
  return {.attacker = this, .damageMultiply = damageMultiply};
}

void HeroDravenIllusion::ReleaseNormalAttack() {
  if (!target) return;
  BaseUnit::ReleaseNormalAttack();
  combat.FireBasicBullet(bulletPrefab, impactAttack);
}

float HeroDravenIllusion::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  if (!IsLobby()) return BaseUnit::TakeDamage(data, showTextDamage, flashColor);
  // In the lobby the blow is shown and reported, but no hp is taken here. With a bonus of 1, a
  // blow of 100 reports 200.
  ShowTextDamage(data);
  FlashColorTakeDamage();
  return data.damage * (1 + heroDraven->skillDataIllusion->damageTakenBonus);
}

}  // namespace qm
