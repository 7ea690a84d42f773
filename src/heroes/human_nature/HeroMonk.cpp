/*
 * Runs a melee hero whose three skills share one counter, skillDamageStacks. From skill level 3,
 * enemies hit by the roll raise the counter, and the slam or the flurry adds it to its damage and
 * sets it back to zero. Animation events drive the slam and the flurry, while the roll goes from
 * clip to movement tween to closing clip. OnSkillEnd shuts all three hit boxes and the flurry's
 * routine, so a skill that is cut short leaves none of them open.
 */
#include "heroes/human_nature/HeroMonk.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kRollSeconds = 0.3f;
constexpr float kEndRollTimeScale = 10;
constexpr int kFirstStackingLevel = 3;
constexpr float kFirstPunchDelay = 0.1f;

}  // namespace

REGISTER(HeroMonk)
REGISTER(SK_Monk_0)
REGISTER(SK_Monk_1)
REGISTER(SK_Monk_2)

void HeroMonk::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataRoll = SkillData<SK_Monk_1>(1);
  skillDataPunch = SkillData<SK_Monk_2>(2);
  hitBoxSlam = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  // Only the roll's box gets a callback, since stacks are gained there, enemy by enemy; the other
  // two strike when Slam or ApplyDamagePunch tells them to.
  hitboxRoll->Initialize(this, {this, &HeroMonk::ApplyDamageRoll});
  hitBoxPunch = PreviewHitBox(2, SkillSimulatorType::Cone);
  AimFromFeet(1);

  OnEvent(eventSlam, &HeroMonk::Slam);
  // An event that arrives once he has left the skill state stops the flurry instead of starting
  // it.
  OnEvent(eventPunch, [this] { ActivePunch(state == BattleState::Skill); });
  OnAnimEnd(animPreRoll, [this] { animationController->PlayAnim(animRollLoop, true); });
  EndSkillAfter({0});
  EndSkillAfter(animEndRoll);
}

void HeroMonk::InterruptAction() {
  if (state == BattleState::Skill) ResetAction(true);
}

void HeroMonk::OnSkillEnd() {
  hitBoxSlam->Deactive();
  hitboxRoll->Deactive();
  ActivePunch(false);
}

// Stacks add to the multiplier and do not scale it: with the default 0.05 per stack, a value of
// 1.2 and 6 stacks give 1.5.
float HeroMonk::ValueWithStacks(int skillIndex) const {
  return SkillValue(skillIndex) + skillDataRoll->skillDamagePerStack * static_cast<float>(skillDamageStacks);
}

// The slam.

void HeroMonk::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  hitBoxSlam->Active(BodyCenter());
  PlaySfx(sfxSlamCast);
}

void HeroMonk::Slam() {
  hitBoxSlam->ApplyDamage(SkillAttack(0).WithMultiply(ValueWithStacks(0)));
  hitBoxSlam->Deactive();
  skillDamageStacks = 0;
  fxGroundSlam->Play();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSlamImpact);
}

StatAdjustments SK_Monk_0::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  const float slow = AtLevel(debuffMoveSpeed, skillLevel);
  if (slow == 0) return {};
  return {{unit, {StatModifierType::MoveSpeed, -slow}, durationDebuff}};
}

std::string SK_Monk_0::GetDescription(int skillLevel) const {
  const std::string slow = Rate(AtLevel(debuffMoveSpeed, skillLevel));
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {slow, durationDebuff}, {slow}});
}

// The roll.

bool HeroMonk::IsTimeAutoSkill_1() {
  if (!target) return !GetEnemyInRollRange().empty();
  return !IsTargetInAttackRange() &&
         VectorUtils::IsInRange(BodyCenter(), target->Position(), skRange_1 + ROLL_RANGE_OFFSET);
}

UnitList HeroMonk::GetEnemyInRollRange() const {
  return skLevel_1 < 1 ? UnitList() : GetEnemyInRange(skRange_1 - ROLL_RANGE_OFFSET);
}

std::optional<Vec2> HeroMonk::PickRollPoint() {
  if (isClickedCast()) return MapOrigin();
  if (!target) SetTarget(RandomUnit(GetEnemyInRollRange()));
  if (!target) return std::nullopt;
  // Lands 0.5 beyond the target on the line from him, so that the roll passes through it.
  return target->Position() + Normalized(target->Position() - Position()) * ROLL_RANGE_OFFSET;
}

void HeroMonk::UseSkill_1() {
  if (!AimSkill(1, isDraggedCast() ? std::nullopt : PickRollPoint())) return;
  animationController->PlayAnim(animPreRoll, false);
  hitboxRoll->Active();
  ActiveHpAndCollider(false);
  PlaySfx(sfxRoll);
  rigid->TweenTo(ClampInMap(skillPoint), kRollSeconds).OnComplete(this, [this] { EndRoll(); });
}

void HeroMonk::EndRoll() {
  hitboxRoll->Deactive();
  // The tween may finish after the skill was interrupted, and then the closing clip must not play
  // over his new action. In a normal roll this clip's end is what ends the skill.
  if (state == BattleState::Skill) animationController->PlayAnim(animEndRoll, false, kEndRollTimeScale);
}

void HeroMonk::ApplyDamageRoll(BaseUnit& enemy) {
  enemy.TakeAttack(SkillAttack(1), fxImpactRoll);
  if (skLevel_1 >= kFirstStackingLevel && skillDamageStacks < skillDataRoll->maxStacks) ++skillDamageStacks;
}

std::string SK_Monk_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  const std::string most = Rate(skillDamagePerStack * static_cast<float>(maxStacks));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {Rate(skillDamagePerStack), most}, {damage}});
}

// The flurry.

void HeroMonk::UseSkill_2() {
  if (AimInFront(*hitBoxPunch)) animationController->PlayAnimSkill(2, true);
}

void HeroMonk::ActivePunch(bool isOn) {
  if (!isOn) {
    routinePunch.Stop();
    hitBoxPunch->Deactive();
    return fxPunch->Stop();
  }
  if (routinePunch.IsRunning()) return;  // The clip loops, and so does its event.
  hitBoxPunch->Active();
  fxPunch->GetNode().SetRotation(hitBoxPunch->GetNode().Rotation());
  fxPunch->PlayAt(BodyCenter());
  routinePunch = Start(RoutineApplyDamagePunch());
}

Routine HeroMonk::RoutineApplyDamagePunch() {
  co_await Seconds(kFirstPunchDelay);
  // Stacks and hp are read once, before the first hit, so changes during the flurry do not alter
  // its total.
  const float total = ValueWithStacks(2) + (hpPercent() <= skillDataPunch->hpTrigger ? skillDataPunch->extraDamage : 0);
  // The interval must be above zero. At 0.25 this gives 1 / 0.25 + 1 = 5 hits, which share the
  // total.
  totalHits = TruncateToInt(1 / skillDataPunch->interval) + 1;
  co_await Repeat(totalHits, skillDataPunch->interval, [this, total] { ApplyDamagePunch(total); });
  // Spent only after the last hit, so an interrupted flurry keeps its stacks.
  skillDamageStacks = 0;
  ResetAction(true);
}

void HeroMonk::ApplyDamagePunch(float totalDamageMultiply) {
  hitBoxPunch->ApplyDamage(SkillHit(totalDamageMultiply).Split(totalHits), impactAttack);
  PlaySfx(sfxPunch);
}

std::string SK_Monk_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(hpTrigger), Rate(extraDamage)}});
}

}  // namespace qm
