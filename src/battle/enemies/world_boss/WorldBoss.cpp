/*
 * Runs a boss fight in which damage is tallied instead of lowering health, and the tally raises
 * the attack when the stats are loaded again. IsReadySkill draws among the skills that are due and
 * leaves its choice in actionSkill for UseSkill, which starts the matching clip or cast. Events in
 * the clips, wired up in OnCreate, then trigger the hits. Each skill stamps its last-use time
 * late, at the strike or after the last star is launched, so cooldowns run from there and not from
 * the cast. The prison is a separate component that calls back into the boss when it strikes.
 */
#include "battle/enemies/world_boss/WorldBoss.h"

#include <cmath>

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/play/GameController.h"
#include "engine/animation/Animator.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr float kStarFallSeconds = 0.3f;
constexpr float kStarInterval = 0.25f;
constexpr float kBoltReach = 10;
constexpr float kBoltSecondsPerUnit = 0.1f;
constexpr float kLeastDirection = 1e-5f;

void Shake(CameraShakeType type) { CameraController::Instance().AddShake(type); }

}  // namespace

REGISTER(WorldBoss)
REGISTER(WorldBossPrison)

// The prison.

void WorldBossPrison::Initialize(WorldBoss& owner) {
  boss = &owner;
  // Both effects leave the prison's hierarchy, so they stay where Active puts them while the
  // prison itself is carried along by its victim.
  fxCharge->GetNode().Parent()->SetParent(nullptr);
  fxImpact->GetNode().Parent()->SetParent(nullptr);
  skeleton->On(eventImpact, {this, &WorldBossPrison::OnImpact});
  skeleton->onComplete.Connect(this, [this](const std::string& clip) { OnComplete(clip); });
}

void WorldBossPrison::Active(BaseUnit& unit) {
  opp = &unit;
  isHolding = true;
  unit.crowdController->isDarkPrisonByWorldBoss = true;
  GetNode().SetParent(&unit.GetNode());
  GetNode().SetPosition(unit.BodyCenter());
  fxImpact->GetNode().Parent()->SetPosition(unit.Position());
  fxCharge->GetNode().Parent()->SetPosition(unit.Position());
  // Hidden first, so that showing it counts as a fresh activation even if it is still visible from
  // the last use.
  fxCharge->GetNode().Parent()->Hide();
  fxCharge->GetNode().Parent()->Show();
  Show();
  skeleton->Play(anim);
}

void WorldBossPrison::OnImpact() {
  fxImpact->Play();
  // The hold ends before the damage is applied, so Holding() already returns null during the
  // strike, while opp still names the unit to hit.
  isHolding = false;
  if (boss) boss->ApplyDamagePrison(opp);
}

void WorldBossPrison::OnComplete(const std::string& clip) {
  if (clip == anim) Deactive();
}

// Active made this node a child of the victim. It goes back under the boss here, or it would stay
// attached to that unit and share its fate.
void WorldBossPrison::Deactive() {
  Hide();
  if (!boss) return;
  GetNode().SetParent(&boss->GetNode());
  GetNode().SetLocalPosition({0, 0});
}

// The boss.

WorldBoss::WorldBoss() {
  scaleSpeed = 1;
  scaleAttackSpeed = 1;
  isPooling = true;
  isMoveable = true;
}

// Only full blocks count: 9,999 damage gives 0 stacks and 25,000 gives 2.
float WorldBoss::rageStacks() const { return std::floor(totalDamageTaken / BLOCK_INCREASE_RAGE_STACK); }

float WorldBoss::score() const { return std::floor(totalDamageTaken); }

void WorldBoss::OnCreate() {
  BaseEnemyRanged::OnCreate();
  for (HitBoxDamage* bullet : bullets) bullet->Initialize(this, {this, &WorldBoss::ApplyDamageBasicAttack});
  hitBoxSlash->Initialize(this);
  hitBoxBlackHole->Initialize(this);
  // ActiveBlackHole overwrites this scale at each cast, so the size from the template is kept here
  // as the base to multiply.
  hitBoxBlackHoleOriginalSize = hitBoxBlackHole->GetNode().LocalScale();
  prison->Initialize(*this);
  OnEvent(eventSlash, [this] {
    // The box is switched on one physics step before Slash applies the damage, which gives it a
    // step to register who stands inside.
    hitBoxSlash->Active();
    Delay(NextPhysicsStep(), [this] { Slash(); });
  });
  OnEvent(eventStarFall, [this] { Start(RoutineStarFall()); });
  OnEvent(eventBlackHole_2, &WorldBoss::ApplyDamageBlackHole);
  OnAnimEnd(animSlash, [this] {
    hitBoxSlash->Deactive();
    ResetAction(true);
  });
  OnAnimEnd(animationController->animSkill_0, [this] { ResetAction(true); });
  OnAnimEnd(animationController->animSkill_2, [this] { ResetAction(true); });
  // Unlike the other two skill clips, this one does not end the action. The boss stays in the loop
  // until RoutineStarFall calls ResetAction.
  OnAnimEnd(animationController->animSkill_1, [this] { animationController->PlayAnim(animStarFallLoop, true); });
  OnAnimEnd(animIntro, [this] {
    if (introCallback) introCallback();
  });
}

void WorldBoss::Renew() {
  BaseEnemyRanged::Renew();
  // Stamping all three with the current time makes each skill wait out a full cooldown before its
  // first use.
  lastTimeBlackHole = lastTimeStarFall = lastTimeDarkPrison = Time::Now();
  totalDamageTaken = 0;
}

void WorldBoss::Intro(Vec2 /*spawnPosition*/, Callback<> callback) {
  introCallback = std::move(callback);
  ChangeState(BattleState::Intro);
  animationController->PlayAnim(animIntro);
  PlaySfx(sfxIntro);
}

void WorldBoss::LoadPermanentModifiers() {
  BaseEnemyRanged::LoadPermanentModifiers();
  // Two stacks give 2 * 0.15 = 0.30. The value is written only here, so damage taken since the
  // last load does not yet count toward the attack.
  rageModifiers.value = rageStacks() * INCREASE_ATTACK_PER_RAGE_STACK;
  AddModifier(rageModifiers);
}

// Damage is counted, never suffered; once the battle is over, what still lands counts for nothing.
float WorldBoss::TakeDamage(const TakeDamageData& data, bool /*showTextDamage*/, bool /*flashColor*/) {
  if (CurrentMode().isEndMode) return 0;
  ShowTextDamage(data.damage, data.isCrit, data.isPureDamage);
  totalDamageTaken += data.damage;
  if (data.attacker) data.attacker->TrackDamageDealt(data.damage);
  UpdateHealthBar();
  // At most one reload in 10 seconds, however many hits land. There is no timer behind it: stacks
  // gained in between wait for the first hit after the interval.
  if (Time::Now() - lastTimeUpdateRage >= RAGE_RELOAD_INTERVAL) {
    lastTimeUpdateRage = Time::Now();
    ReloadStats();
    DebugCustom::Log("[WorldBoss] Reload - Rage={0} - Attacks={1}", rageStacks(), stats.attack);
  }
  return data.damage;
}

void WorldBoss::UpdateHealthBar() {
  if (DynamicValue::gameMode == GameMode::WorldBoss) CurrentMode().UpdateDamageProgress();
}

void WorldBoss::FaceToTarget() {
  if (!target) return Face(false);
  if (isEnableFaceDirection()) SetFacingDirection(GetDirectionToTarget());
}

// The basic attack: a slash or a bolt, as a coin falls.

void WorldBoss::PlayAnimAttack() {
  Random::Range(0.f, 1.f) <= 0.5f ? animationController->PlayAnim(animSlash) : BaseEnemyRanged::PlayAnimAttack();
}

AttackData WorldBoss::SlashHit() {
  AttackData hit = GetBasicAttackData().WithCC({this, CrowdControlType::KnockBack, 0.3f, 1, 1});
  hit.damageType = DamageType::Physical;
  return hit;
}

AttackData WorldBoss::BoltHit() {
  AttackData hit = GetBasicAttackData();
  hit.damageType = DamageType::Magical;
  return hit;
}

void WorldBoss::Slash() {
  hitBoxSlash->ApplyDamage(SlashHit(), impactAttack);
  hitBoxSlash->Deactive();
  fxSlash->GetNode().Parent()->Show();
  fxSlash->Play();
  Shake(CameraShakeType::Medium);
  PlaySfx(sfxAttackMelee);
}

// The bolt flies straight to a fixed point 10 units away, through the target's position at launch,
// and does not follow it. Its damage comes from the hit box callback set in OnCreate. With no free
// bolt the attack is dropped and the action reset.
void WorldBoss::ReleaseNormalAttack() {
  if (!target) return;
  HitBoxDamage* bolt = GetBullet();
  if (!bolt) return ResetAction(true);
  const Vec2 from = BodyCenter();
  const Vec2 toTarget = target->BodyCenter() - from;
  // A target almost on top of the boss gives no usable direction to normalize. The zero vector
  // then makes the end equal the start, and the flight takes no time.
  const Vec2 direction = Length(toTarget) < kLeastDirection ? Vec2(0, 0) : Normalized(toTarget);
  const Vec2 end = from + direction * kBoltReach;
  bolt->Active(from);
  Extensions::FaceUpAxisToPoint(bolt->GetNode(), end);
  // The time grows with distance, so the speed is constant: 10 units * 0.1 = 1 second.
  // Deactivating the bolt at the end makes it available to GetBullet again.
  Tween::Move(*bolt, end, Distance(from, end) * kBoltSecondsPerUnit).OnComplete(bolt, [bolt] { bolt->Deactive(); });
  PlaySfx(sfxAttackRanged);
}

void WorldBoss::ApplyDamageBasicAttack(BaseUnit& unit) { unit.TakeAttack(BoltHit(), impactAttack); }

// The bolts are a fixed set, and an inactive one is free. Unlike the pool of stars, this one does
// not grow, so callers must handle null.
HitBoxDamage* WorldBoss::GetBullet() const {
  for (HitBoxDamage* bullet : bullets) {
    if (!bullet->IsActiveSelf()) return bullet;
  }
  return nullptr;
}

// Choosing a skill.

bool WorldBoss::IsSkillDue(double lastTime, float cooldown) const {
  // A boss already in the Skill state is never due, which keeps one cast from starting over
  // another.
  return !isNotAvailableSkill() && Time::Now() - lastTime >= cooldown;
}

bool WorldBoss::isNotAvailableSkill() const { return !isEnableSkill() || state == BattleState::Skill; }

bool WorldBoss::IsReadyBlackHole() const {
  return IsSkillDue(lastTimeBlackHole, cooldownBlackHole) && HasEnemyInRange(BLACK_HOLE_RANGE);
}

bool WorldBoss::IsReadyStarFall() const { return IsSkillDue(lastTimeStarFall, cooldownStarFall); }

// The prison holds one enemy at a time, and needs someone that it can hold.
bool WorldBoss::IsReadyDarkPrison() const {
  // The cooldown is stamped only at the strike, so until then this check is what prevents a second
  // cast. A victim that dies while held no longer blocks the skill.
  const BaseUnit* held = prison->Holding();
  const bool isHolding = held && !held->isDead();
  return IsSkillDue(lastTimeDarkPrison, cooldownDarkPrison) && !isHolding && !PrisonCandidates().empty();
}

UnitList WorldBoss::PrisonCandidates() const {
  return Filtered(GetAliveEnemies(), [](const BaseUnit* unit) { return !unit->isImmuneCC(); });
}

// More than a query: when it returns true it has also stored the skill that UseSkill will cast.
// Each ready skill has the same chance, whatever its order here.
bool WorldBoss::IsReadySkill() {
  std::vector<ActionSkill> ready;
  if (IsReadyBlackHole()) ready.push_back(ActionSkill::BlackHole);
  if (IsReadyStarFall()) ready.push_back(ActionSkill::StarFall);
  if (IsReadyDarkPrison()) ready.push_back(ActionSkill::DarkPrison);
  if (ready.empty()) return false;
  actionSkill = Random::Pick(ready);
  return true;
}

void WorldBoss::UseSkill() {
  ResetAction(false);
  ChangeState(BattleState::Skill);
  switch (actionSkill) {
    case ActionSkill::DarkPrison: ActiveDarkPrison(); break;
    case ActionSkill::StarFall: animationController->PlayAnimSkill(1); break;
    case ActionSkill::BlackHole: ActiveBlackHole(); break;
  }
  if (!sfxVoices.empty()) PlaySfx(Random::Pick(sfxVoices));
}

// Black Hole: an area around the boss, larger with each use.

float WorldBoss::BlackHoleSizeFactor() const {
  constexpr float kFactors[] = {0.8f, 1.1f, 1.5f, 2.0f};
  // Casts use 0.8, 1.1, 1.5 and then 2.0. The index stops at 3, so the fourth cast and all later
  // ones share the largest size.
  return kFactors[std::min(blackHoleUsedTimes, 3)];
}

void WorldBoss::ActiveBlackHole() {
  PlaySfx(sfxBlackHoleLoop);
  animationController->PlayAnimSkill(0);
  // Read before the counter goes up, so the first cast gets the first factor. Effect and hit box
  // take the same factor to keep the picture and the damage area in step.
  const float factor = BlackHoleSizeFactor();
  fxBlackHole->PlayAt(Position());
  fxBlackHole->GetNode().SetLocalScale({factor, factor});
  hitBoxBlackHole->Active(Position());
  // Scaled from the stored original and not from the current scale, or the growth would compound
  // from cast to cast.
  hitBoxBlackHole->GetNode().SetLocalScale(hitBoxBlackHoleOriginalSize * factor);
  ++blackHoleUsedTimes;
}

void WorldBoss::ApplyDamageBlackHole() {
  hitBoxBlackHole->ApplyDamage(SkillHit(2, DamageType::Magical), impactAttack);
  hitBoxBlackHole->Deactive();
  Shake(CameraShakeType::Medium);
  lastTimeBlackHole = Time::Now();
  PlaySfx(sfxBlackHoleExplode);
}

// Star Fall: fifteen stars, each on a living enemy drawn at random.

Routine WorldBoss::RoutineStarFall() {
  AudioManager::PlaySfx(sfxStarFallLoop);
  // A single hit is built once and split over the number of stars, so each star carries a share of
  // it and its own chance to stun.
  const AttackData hit =
      SkillHit(10, DamageType::Magical).Split(STARS_PER_FALL).WithCC({this, CrowdControlType::Stun, 0.5f, 0.15f});
  for (int star = 0; star < STARS_PER_FALL; ++star) {
    // Asked again for each star, since enemies may die during the shower. If none are left, the
    // remaining stars are skipped but the cooldown and the reset below still happen.
    const UnitList enemies = GetAliveEnemies();
    if (enemies.empty()) break;
    DropStar(*Random::Pick(enemies), hit);
    // Fifteen waits of 0.25 make 3.75 seconds. The last star leaves at 3.5 and lands at 3.8,
    // shortly after this routine has finished.
    co_await Seconds(kStarInterval);
  }
  lastTimeStarFall = Time::Now();
  ResetAction(true);
}

// The landing point is fixed at launch, but the damage goes to the chosen enemy even if it has
// walked away since. The star starts 1 unit above the visible area and takes 0.3 seconds from any
// height.
void WorldBoss::DropStar(BaseUnit& enemy, const AttackData& hit) {
  Node& star = GetStarFall();
  const Vec2 end = enemy.Position();
  const Vec2 start{end.x, CameraController::Instance().GetView().max.y + 1};
  star.SetPosition(start);
  star.Show();
  Extensions::FaceUpAxisToPoint(star, end);
  // The hit is captured by copy because the routine that owns it may be gone when the star lands.
  // The victim is held by Ref and checked again, since it can die or vanish during the fall.
  Tween::Move(star, end, kStarFallSeconds).OnComplete(this, [this, &star, victim = Ref(&enemy), hit, end] {
    star.Hide();
    if (victim && !victim->isDead()) victim->TakeAttack(hit);
    if (impactStarFall) impactStarFall.Instantiate(nullptr).SetPosition(end);
    Shake(CameraShakeType::Light);
    PlaySfx(sfxStarFallImpact);
  });
}

// A star counts as free while it is hidden, so the caller must show it before asking for another,
// or it gets the same one twice. The pool grows when all are falling.
Node& WorldBoss::GetStarFall() {
  for (Node* star : poolStarFall) {
    if (!star->IsActiveSelf()) return *star;
  }
  Node& star = prefabStarFall.Instantiate(nullptr);
  poolStarFall.emplace_back(&star);
  return star;
}

// Dark Prison: one enemy held, then struck.

void WorldBoss::ActiveDarkPrison() {
  const UnitList candidates = PrisonCandidates();
  // The candidates are gathered anew at the cast and may have changed since IsReadyDarkPrison. The
  // state is already Skill here, so leaving without a reset would keep the boss stuck in it.
  if (candidates.empty()) return ResetAction(true);
  animationController->PlayAnimSkill(2);
  BaseUnit& held = *Random::Pick(candidates);
  prison->Active(held);
  Face(&held);
  PlaySfx(sfxPrisonCast);
}

void WorldBoss::ApplyDamagePrison(BaseUnit* unit) {
  // The victim may be gone by the time of the strike. The cooldown is stamped either way, so the
  // skill still has to recharge.
  if (unit) {
    unit->TakeAttack(SkillHit(2.5f));
    unit->crowdController->isDarkPrisonByWorldBoss = false;
    unit->ResetAction(true);
    Shake(CameraShakeType::Medium);
    PlaySfx(sfxPrisonImpact);
  }
  lastTimeDarkPrison = Time::Now();
}

}  // namespace qm
