/*
 * Drives a ranged hero with a channelled beam, an exploding shell, a basic attack that gains
 * stacks and a timed overload. The beam and the overload each live in a routine handle, and
 * whether it runs is the state that the rest consults: LoadPermanentModifiers derives the bonuses
 * from it, and the beam's size follows the overload. So a handle or the stack count has to change
 * before ReloadStats is called. Animation events and the end of the cast animation lead from a
 * cast to its effect.
 */
#include "heroes/beast_dark_light/HeroSox.h"

#include "battle/core/SkillKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "foundation/DebugCustom.h"

namespace qm {

namespace {

/// A beam tick takes this share of the time between two basic attacks, but never less than the least step.
constexpr float kLaserStepPerAttack = 0.4f;
constexpr float kLeastLaserStep = 0.15f;
constexpr float kOverloadLaserScale = 2;
constexpr float kShellSecondsPerUnit = 0.1f;
constexpr float kOverloadStep = 1;

}  // namespace

REGISTER(HeroSox)
REGISTER(SK_Sox_0)
REGISTER(SK_Sox_1)
REGISTER(SK_Sox_2)
REGISTER(SK_Sox_3)

void HeroSox::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataLaser = SkillData<SK_Sox_0>(0);
  skillDataExplodeBullet = SkillData<SK_Sox_1>(1);
  skillDataStackDamage = SkillData<SK_Sox_2>(2);
  skillDataOverload = SkillData<SK_Sox_3>(3);
  hitBoxLaser->Initialize(this);
  hitBoxExplode->Initialize(this);
  hitBoxBulletMoving->Initialize(this, {this, &HeroSox::ApplyDamageBulletFirstHit});
  Detach(fxExplode);

  OnEvent(eventExplode, &HeroSox::ShootExplodeBullet);
  OnEvent(eventOverload, [this] { ActiveOverload(true); });
  OnAnimEnd(animationController->animSkill_0, &HeroSox::BeginLaser);
  // Skill 0 is absent because the end of its animation begins the beam; ActiveLaser(false) resets
  // the action when the beam is over.
  EndSkillAfter({1, 3});
}

void HeroSox::UpdateBehavior() {
  BaseHeroRanged::UpdateBehavior();
  // The player's steering ends the beam.
  if (!isManualControl() || !routineLaser.IsRunning()) return;
  ActiveLaser(false);
  ManualMove();
}

void HeroSox::HideAllFxAndItems() {
  // The node is asked, not the routine: the beam shows from UseSkill_0 on, while the routine
  // starts only when the cast animation ends. A cast broken off in between must still hide it.
  if (animLaser->GetNode().IsActiveSelf()) ActiveLaser(false);
  fxOverload->Stop();
}

void HeroSox::InterruptAction() {
  BaseHeroRanged::InterruptAction();
  if (animLaser->GetNode().IsActiveSelf()) ActiveLaser(false);
}

void HeroSox::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (routineLaser.IsRunning()) AddModifier(skillDataLaser->GetModifierWhenActivating(skLevel_0));
  if (skLevel_2 > 0 && stackBasicDamage >= skillDataStackDamage->maxStacks) {
    AddModifier(skillDataStackDamage->GetModifierWhenMaxStacks(skLevel_2));
  }
  if (routineOverload.IsRunning()) AddModifier(skillDataOverload->GetOverloadModifiers(skLevel_3));
}

// The beam.

void HeroSox::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // An automatic cast aims afresh or gives up; the others use the direction already held in
  // skillDirection.
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTargetInAttackRange()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  skillPoint = BodyCenter() + Normalized(skillDirection) * skillDataLaser->range;
  Node& beam = animLaser->GetNode();
  beam.Hide();
  beam.Show();
  animLaser->Play("sox-beam-start");
  Extensions::FaceRightAxisToPoint(beam, skillPoint);
  hitBoxLaser->Active();
  Face(skillPoint);
}

void HeroSox::BeginLaser() {
  StartUnlessRunning(routineLaser, RoutineLaser());
  PlaySfx(sfxLaser);
  ReloadStats();
  animationController->PlayAnim(animLaserLoop, true);
}

Routine HeroSox::RoutineLaser() {
  const float seconds = skillDataLaser->duration;
  const AttackData attack = SkillHit(skillDataLaser->GetValue(skLevel_0));
  for (float elapsed = 0; elapsed < seconds;) {
    const float step = std::max(kLaserStepPerAttack / stats.attackPerSecond, kLeastLaserStep);
    // The area lies inside the beam and grows with it.
    animLaser->GetNode().SetLocalScale(Vec2(routineOverload.IsRunning() ? kOverloadLaserScale : 1));
    if (!isPause) {
      elapsed += step;
      hitBoxLaser->ApplyDamage(attack, impactLaser);
      ShakeCamera(CameraShakeType::Light);
    }
    co_await Seconds(step);
  }
  ActiveLaser(false);
}

void HeroSox::ActiveLaser(bool isOn) {
  if (isOn) {
    StartUnlessRunning(routineLaser, RoutineLaser());
    PlaySfx(sfxLaser);
  } else {
    // Stopped before the reload below, as LoadPermanentModifiers would otherwise add the beam's
    // modifier again. When RoutineLaser makes this call it stops itself, so nothing may follow the
    // call there.
    routineLaser.Stop();
    animLaser->GetNode().Hide();
    animLaser->GetNode().SetLocalScale(Vec2(1));
    hitBoxLaser->Deactive();
    if (!isDead()) ResetAction(true);
    StopSfx();
  }
  ReloadStats();
}

std::vector<StatModifier> SK_Sox_0::GetModifierWhenActivating(int skillLevel) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{StatModifierType::ReduceDamageTaken, damageReduction}};
}

std::string SK_Sox_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration}, {Rate(GetValue(2))}, {Rate(damageReduction)}});
}

// The shell.

void HeroSox::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  // A clicked cast passes both branches and keeps the point of the last shell, which is (0, 0)
  // before the first one.
  if (isDraggedCast()) {
    explodeBulletPoint = DragPoint(1);
  } else if (!isClickedCast()) {
    if (!IsTargetInAttackRange()) return ResetAction(true);
    explodeBulletPoint = target->BodyCenter();
  }
  Face(explodeBulletPoint);
}

void HeroSox::ShootExplodeBullet() {
  Node& shell = hitBoxBulletMoving->GetNode();
  hitBoxBulletMoving->Active(BodyCenter());
  Extensions::FaceUpAxisToPoint(shell, explodeBulletPoint);
  Tween::Move(shell, explodeBulletPoint, Distance(BodyCenter(), explodeBulletPoint) * kShellSecondsPerUnit)
      .OnComplete(this, [this] {
        // An inactive hit box means that the shell has already burst on a foe; without this test
        // it would burst again at the end of its flight.
        if (!hitBoxBulletMoving->IsActiveSelf()) return;
        Explode(explodeBulletPoint);
        hitBoxBulletMoving->Deactive();
      });
  PlaySfx(sfxBulletRelease);
}

void HeroSox::ApplyDamageBulletFirstHit(BaseUnit& opp) {
  opp.TakeAttack(SkillHit(skillDataExplodeBullet->GetValue(skLevel_1)));
  Explode(opp.BodyCenter());
  hitBoxBulletMoving->Deactive();
}

void HeroSox::Explode(Vec2 point) {
  Node& blast = fxExplode->GetNode();
  blast.SetRotation(hitBoxBulletMoving->GetNode().Rotation());
  // Brings the blast's area to the point along with the effect, so it has to come before the hit
  // box is activated.
  fxExplode->PlayAt(point);
  AttackData attack = SkillHit(skillDataExplodeBullet->damageExplode.at(skLevel_1 - 1));
  attack.controls = skillDataExplodeBullet->GetCCs(skLevel_1, this);
  // Damage is dealt from the callback of the activation, and the area is closed right after, so
  // that a blast strikes once.
  hitBoxExplode->Active(Callback<>(this, [this, attack] {
    hitBoxExplode->ApplyDamage(attack);
    hitBoxExplode->Deactive();
  }));
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxBulletExplode);
}

CrowdControls SK_Sox_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  const float rate = AtLevel(rateStun, skillLevel);
  if (rate <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = durationStun, .rate = rate}};
}

std::string SK_Sox_1::GetDescription(int skillLevel) const {
  const auto burst = [this](int level) { return Rate(AtLevel(damageExplode, level)); };
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), burst(1)},
                                     {Rate(GetValue(2)), burst(2)},
                                     {Rate(AtLevel(rateStun, 3)), durationStun},
                                     {Rate(GetValue(4)), burst(4)}});
}

// The charge.

void HeroSox::ReleaseNormalAttack() {
  BaseHeroRanged::ReleaseNormalAttack();
  // At most one stack per interval: with 0.5, shots at 10.0, 10.3 and 10.6 seconds add stacks at
  // 10.0 and 10.6.
  if (skLevel_2 > 0 && stackBasicDamage < skillDataStackDamage->maxStacks &&
      Time::Now() - lastTimeStack >= skillDataStackDamage->interval) {
    ++stackBasicDamage;
    lastTimeStack = Time::Now();
    // Only the full stack changes the stats, through the pierce modifier. The stacks below it act
    // straight in GetBasicAttackData and need no reload.
    if (stackBasicDamage >= skillDataStackDamage->maxStacks) {
      const float pierceBefore = stats.physicalPierce;
      ReloadStats();
      DebugCustom::Log("{0} stack MAX, pierceBefore={1}, pierceAfter={2}", GetHierarchyName(), pierceBefore,
                       stats.physicalPierce);
    }
  }
  fxMuzzle->Play();
}

AttackData HeroSox::GetBasicAttackData(float /*damageMultiply*/) {
  // With a value of 0.02, 10 stacks give a multiplier of 1.2 and 20 give 1.4.
  const float multiply =
      skLevel_2 >= 1 ? 1 + skillDataStackDamage->GetValue(skLevel_2) * static_cast<float>(stackBasicDamage) : 1;
  return {.attacker = this,
          .damageType = attribute == AttributeType::Intelligence ? DamageType::Magical : DamageType::Physical,
          .damageMultiply = multiply};
}

std::vector<StatModifier> SK_Sox_2::GetModifierWhenMaxStacks(int skillLevel) const {
  const float pierce = AtLevel(defPierce, skillLevel);
  if (pierce <= 0) return {};
  return {{StatModifierType::PhysicalPierce, pierce}};
}

std::string SK_Sox_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), maxStacks}, {Rate(AtLevel(defPierce, 2))}, {Rate(GetValue(3))}});
}

// The overload.

void HeroSox::ActiveOverload(bool isOn) {
  if (isOn) {
    StartUnlessRunning(routineOverload, RoutineOverload());
    fxOverload->Play();
    PlaySfx(sfxOverload);
  } else {
    // Same order as in ActiveLaser: the handle stops first, so that the reload finds no overload
    // and drops its speed.
    routineOverload.Stop();
    fxOverload->Stop();
  }
  if (animationController->skeletonAnimation)
    animationController->skeletonAnimation->SetSkin(isOn ? skinOverload : skinNormal);
  ReloadStats();
}

Routine HeroSox::RoutineOverload() {
  const float seconds = skillDataOverload->durations.at(skLevel_3 - 1);
  // Counts whole unpaused seconds, so a duration of 4.5 lasts 5.
  for (float elapsed = 0; elapsed < seconds;) {
    co_await Seconds(kOverloadStep);
    if (!isPause) elapsed += kOverloadStep;
  }
  ActiveOverload(false);
}

std::vector<StatModifier> SK_Sox_3::GetOverloadModifiers(int skillLevel) const {
  return {{StatModifierType::AttackSpeed, GetValue(skillLevel)}};
}

std::string SK_Sox_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), AtLevel(durations, 1)}, {Rate(GetValue(2))}, {AtLevel(durations, 3)}});
}

}  // namespace qm
