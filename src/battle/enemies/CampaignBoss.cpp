/*
 * Holds the building blocks that campaign bosses make their skills from: aiming, thrown and
 * carried hit boxes, charges, roaming and a dive. Aiming helpers leave their result in skillPoint,
 * which the rush and the dive read later, so aiming has to come first. Animation events and
 * coroutines drive the timed parts, and the skill's end puts away whatever was being carried.
 */
#include "battle/enemies/CampaignBoss.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "foundation/AudioManager.h"

namespace qm {
namespace {

constexpr float kFlingHeadStart = 1.5f;
constexpr float kRushSecondsPerUnit = 0.1f;
constexpr int kRoamPoints = 20;

}  // namespace

void CampaignBoss::OnCreate() {
  BaseBoss::OnCreate();
  Append(areas, GetNode().GetAllInChildren<HitBoxDamage>());
  Append(effects, GetNode().GetAllInChildren<ParticleEffect>());
  for (HitBoxDamage* area : areas) area->Initialize(this);
  OnAnimEnd(animBasicAttack_2, [this] { EndAttack(); });
}

// The draw keeps the first attack up to 1 - the chance, and plays the second above it.
void CampaignBoss::PlayAnimAttack() {
  const bool isSecond = chanceBasicAttack_2 > 0 && Random::Value() > 1 - chanceBasicAttack_2;
  isSecond ? animationController->PlayAnim(animBasicAttack_2) : BaseBoss::PlayAnimAttack();
}

void CampaignBoss::DeactiveHitBoxes() {
  for (HitBoxDamage* area : areas) {
    // A weapon in flight is being tweened and stays active; Throw turns it off when it lands.
    if (!Tween::IsTweening(area)) area->Deactive();
  }
  for (ParticleEffect* effect : effects) effect->Stop();
  StopSfx();
}

void CampaignBoss::OnSkillEnd() {
  // The pointer is cleared as the area is put away, so a second call finds nothing to end.
  if (carriedArea) std::exchange(carriedArea, nullptr)->Deactive();
  if (carriedFx) std::exchange(carriedFx, nullptr)->Stop();
  StopSfx();
}

std::function<bool()> CampaignBoss::WhenInAttackRange() {
  return [this] { return IsTargetInAttackRange(); };
}

std::function<bool()> CampaignBoss::WhenWithin(float range) {
  return [this, range] { return IsTargetInRange(range); };
}

std::function<void()> CampaignBoss::Play(int skill, HitBoxDamage* area) {
  return [this, skill, area] {
    if (area) area->Active();
    animationController->PlayAnimSkill(skill);
  };
}

BaseUnit* CampaignBoss::FarthestEnemy() const {
  // The sign turns the lowest score into the farthest enemy: distances of 2 and 5 score -4 and
  // -25, and the second wins.
  return LowestBy(GetAliveEnemies(),
                  [this](const BaseUnit& enemy) { return -SqrDistance(BodyCenter(), enemy.BodyCenter()); });
}

void CampaignBoss::AimAtRandomEnemy() {
  if (const BaseUnit* victim = RandomUnit(GetAliveEnemies())) skillPoint = victim->Position();
}

const BaseUnit* CampaignBoss::AimCharge(float range) {
  const BaseUnit* victim = FarthestWithin(range);
  if (victim) AimChargeThrough(*victim, range);
  return victim;
}

void CampaignBoss::AimChargeThrough(const BaseUnit& victim, float range) {
  // The charge runs its full range through the victim. With a range of 8 and a victim 3 away, the
  // point is 8 away unless the map cuts it short.
  skillPoint = Map().ClampPointInMap(Position() + Normalized(victim.Position() - Position()) * range);
  Face(skillPoint);
}

void CampaignBoss::TurnToTarget(NodeArgument area) const {
  if (target) area->SetRotation(AngleOf(target->Position() - Position()));
}

void CampaignBoss::Shake(CameraShakeType type) { CameraController::Instance().AddShake(type); }

void CampaignBoss::Land(HitBoxDamage& area, const AttackData& hit, const Sound& sound, const Prefab& impact) {
  // The damage is dealt while the area is still active, and only then is the area turned off.
  area.ApplyDamage(hit, impact);
  area.Deactive();
  Shake();
  PlaySfx(sound);
}

void CampaignBoss::HitOnTouch(HitBoxDamage& area, AttackData hit, Prefab impact, Sound sound) {
  // The hit, impact and sound are copied into the callback, because touches come long after this
  // call has returned.
  area.Initialize(this, {this, [=, this](BaseUnit& enemy) {
                           enemy.TakeAttack(hit, impact);
                           PlaySfx(sound);
                         }});
}

void CampaignBoss::Throw(HitBoxDamage& weapon, Vec2 from, Vec2 travel, float seconds) {
  // An earlier flight must end first, or its completion would turn the weapon off in the middle of
  // the new one.
  Tween::Kill(weapon);
  weapon.Active(from);
  weapon.GetNode().SetRotation(AngleOf(travel));
  Tween::Move(weapon, from + travel, seconds).OnComplete(&weapon, [&weapon] { weapon.Deactive(); });
}

const BaseUnit* CampaignBoss::AimThroughFarthest(Vec2 from, Vec2& point) const {
  return AimThrough(FarthestEnemy(), from, point);
}

const BaseUnit* CampaignBoss::AimThrough(const BaseUnit* victim, Vec2 from, Vec2& point) {
  // The point lies at the full throw distance however near the victim is. Without a victim it is
  // left untouched, so callers must check the result before using it.
  if (victim) point = from + Normalized(victim->BodyCenter() - from) * kThrowDistance;
  return victim;
}

bool CampaignBoss::ThrowAtFarthest(HitBoxDamage& weapon, float seconds) {
  const Vec2 from = firePoint->Position();
  Vec2 point;
  const BaseUnit* victim = AimThroughFarthest(from, point);
  if (!victim) return false;
  Face(victim);
  Throw(weapon, from, point - from, seconds);
  return true;
}

bool CampaignBoss::Fling(HitBoxDamage& weapon, float degrees) {
  const BaseUnit* victim = FarthestEnemy();
  if (!victim) return false;
  const Vec2 direction = Rotated(Normalized(victim->BodyCenter() - BodyCenter()), degrees);
  // The weapon starts 1.5 out from the body, and its travel is shorter by as much, so it still
  // ends at the throw distance.
  Throw(weapon, BodyCenter() + direction * kFlingHeadStart, direction * (kThrowDistance - kFlingHeadStart), 1);
  Face(victim);
  return true;
}

void CampaignBoss::Carry(HitBoxDamage& area, ParticleEffect* fx) {
  carriedArea = &area;
  carriedFx = fx;
  area.Active();
  if (fx) fx->Play();
}

Tween CampaignBoss::Rush(const std::string& anim, float range, const Sound& sound) {
  animationController->PlayAnim(anim, true);
  Shake();
  PlaySfx(sound);
  // The time follows the range, not the real distance: a range of 8 takes 0.8 seconds even if the
  // map has cut the way short.
  return rigid->TweenTo(skillPoint, range * kRushSecondsPerUnit);
}

Routine CampaignBoss::Roam(float radius, float headroom, float seconds, std::function<void()> eachStep) {
  const std::vector<Vec2> goals = RoamPoints(radius, headroom);
  const double end = Time::Now() + seconds;
  // Time is not the only limit: leaving the Skill state, as a death does, ends the roaming too.
  const auto goesOn = [&] { return Time::Now() < end && state == BattleState::Skill; };
  for (auto goal = goals.begin(); goal != goals.end() && goesOn(); ++goal) {
    Face(*goal);
    do {
      co_await NextPhysicsStep();
      eachStep();
      // A step stops on the way point rather than passes it, so that a fast boss still comes within reach of it.
      rigid->MovePosition(MoveTowards(Position(), *goal, 2 * stats.moveSpeed * Time::FixedDelta()));
    } while (goesOn() && SqrDistance(Position(), *goal) > 0.01f);
  }
  // If another state has taken over, it must not be reset from here.
  if (state == BattleState::Skill) ResetAction(true);
}

std::vector<Vec2> CampaignBoss::RoamPoints(float radius, float headroom) const {
  const Vec2 center = Position();
  const float ceiling = Map().colliderTop->Position().y - headroom;
  std::vector<Vec2> goals(kRoamPoints);
  for (Vec2& goal : goals) {
    goal = Map().ClampPointInMap(center + Random::InsideUnitCircle() * radius);
    // The ceiling is applied after the clamp, so that a goal inside the map still leaves the
    // headroom below its top.
    goal.y = std::min(goal.y, ceiling);
  }
  return goals;
}

void CampaignBoss::AddDive(const Dive& dive) {
  // Read before AddSkill, when the count equals the index that the new skill will get.
  const int index = SkillCount();
  const auto begin = [this, dive] {
    const BaseUnit* victim = FarthestWithin(dive.range);
    if (!victim) return CancelSkill();
    skillPoint = victim->Position();
    Face(skillPoint);
    animationController->PlayAnimSkill(dive.skill);
    AudioManager::PlaySfx(sfxDiveLoop);
  };
  AddSkill(dive.cooldown, begin, dive.waitsForTargetInRange ? WhenWithin(dive.range) : std::function<bool()>{});
  // The effect plays at the landing point while the boss is still elsewhere; as its child it would
  // be moved along when the boss gets there.
  Detach(fxDiveUp);
  OnEvent(eventDiveDown, [this, dive] { Start(DiveDown(dive)); });
  OnEvent(eventDiveUp, [this, dive, index] {
    hitBoxDive->ApplyDamage(
        SkillHit(2.5f).WithCC({.attacker = this, .type = CrowdControlType::KnockUp, .duration = 1, .value = 1}));
    hitBoxDive->Deactive();
    PlaySfx(sfxDiveUp);
    if (dive.isShakeAtRise) Shake();
    // The cooldown is counted from the rise, so the time spent under way does not shorten the
    // wait.
    SetReadyIn(index, dive.cooldown);
  });
  EndSkillAfter(animDiveUp);
}

// The dive is taken by value because the coroutine outlives the call that starts it. With a
// warning of 0.5 seconds, the hit box appears after 0.5 and the boss after 1.5. The rise animation
// then brings the event that deals the damage.
Routine CampaignBoss::DiveDown(Dive dive) {
  ActiveHpAndCollider(false);
  fxDiveDown->Play();
  if (!dive.isSoundAtWarning) PlaySfx(sfxDiveDown);
  co_await Seconds(dive.secondsToWarn);
  fxDiveUp->PlayAt(skillPoint);
  hitBoxDive->Active(skillPoint);
  if (dive.isSoundAtWarning) PlaySfx(sfxDiveDown);
  co_await Seconds(1);
  SetPosition(skillPoint);
  animationController->UpdateSortingOrder();
  animationController->PlayAnim(animDiveUp);
}

BaseMap& CampaignBoss::Map() { return *CurrentMode().map; }

}  // namespace qm
