/*
 * Runs a spin that cuts everything around Lucius while he keeps moving, a cone of many slashes,
 * and a heavy strike on a point that can heal him. The spin lives in isSpinning, which ActiveSpin
 * alone changes and which the stat, movement and immunity code reads. The other two skills aim
 * first, switch on a hit box, deal their damage from animation events, and have their boxes
 * switched off again in OnSkillEnd.
 */
#include "heroes/human_nature/HeroLucius.h"

#include "battle/core/SkillKit.h"
#include "battle/play/hud/UIGamePlay.h"

namespace qm {

namespace {

constexpr int kSwiftSpinLevel = 2;
constexpr int kMasterSpinLevel = 3;
// Unsteered, he drifts from one point near his target to the next.
constexpr float kDriftSpeedShare = 0.6f;
constexpr float kDriftRadius = 1.5f;
constexpr float kDriftArrived = 0.1f;
constexpr float kDriftTooFar = 2;

constexpr std::array kLoudSlashes{1, 4, 7};
constexpr int kLeechLevel = 2;
constexpr float kBlindStrikeReach = 0.5f;

}  // namespace

REGISTER(HeroLucius)
REGISTER(SK_Lucius_0)
REGISTER(SK_Lucius_1)
REGISTER(SK_Lucius_2)

void HeroLucius::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataBladeFury = SkillData<SK_Lucius_0>(0);
  skillDataMultislash = SkillData<SK_Lucius_1>(1);
  skillDataFatalStrike = SkillData<SK_Lucius_2>(2);
  hitboxMultislash = PreviewHitBox(1, SkillSimulatorType::HalfCircle);
  hitboxFatalStrike = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  Detach(fxFatalStrike);

  OnEvent(eventMultislash, &HeroLucius::ApplyDamageMultislash);
  OnEvent(eventDamageSlash, &HeroLucius::ApplyDamageMultislash);
  OnEvent(eventFatalStrike, &HeroLucius::FatalStrike);
  // Skill 0 is left out because the spin ends through ActiveSpin(false), which resets the action
  // itself.
  EndSkillAfter({1, 2});
}

void HeroLucius::OnSkillEnd() {
  hitboxMultislash->Deactive();
  hitboxFatalStrike->Deactive();
}

// The blade fury.

void HeroLucius::UseSkill_0() {
  animationController->PlayAnimSkill(0, true);
  ActiveSpin(true);
}

void HeroLucius::ActiveSpin(bool isOn) {
  // Several paths switch the spin off, among them the routine's end and the hiding of his effects.
  // This check keeps a repeated call from playing the end sound or resetting an action that is no
  // longer the spin.
  if (isOn == isSpinning) return;
  // The flag changes before ReloadStats because LoadPermanentModifiers reads it to decide whether
  // the spin's buffs count.
  isSpinning = isOn;
  ReloadStats();
  if (isOn) {
    fxBladeFury->Play();
    PlaySfx(sfxBladeFury, true);
    return Restart(routineSpin, RoutineSpin());
  }
  routineSpin.Stop();
  fxBladeFury->Stop();
  StopSfx();
  PlaySfx(sfxBladeFuryEnd);
  ResetAction(true);
}

Routine HeroLucius::RoutineSpin() {
  const float turns = skillDataBladeFury->duration / skillDataBladeFury->interval;
  // Below level 3 the cuts cannot crit.
  const CritType crit = skLevel_0 < kMasterSpinLevel ? CritType::NonCrit : CritType::Critable;
  const AttackData cut = SkillAttack(0).Split(std::floor(turns)).WithCrit(crit);
  // The attack is built once and copied into the callback, but the enemies are looked up anew at
  // each cut, so one who walks into the box mid-spin is hit from then on.
  co_await Repeat(TruncateToInt(std::ceil(turns)), skillDataBladeFury->interval,
                  [this, cut] { Strike(combat.EnemiesInBox(*hitBoxBladeFury), cut, impactAttack); });
  ActiveSpin(false);
}

void HeroLucius::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isSpinning) AddModifier(skillDataBladeFury->GetBuffWhenActive(skLevel_0));
}

void HeroLucius::UpdateBattleState() {
  // The base update goes first, so that UpdateSpinning can override the target and movement it
  // settled on. Under manual control the joystick then steers the spin instead of a chase.
  BaseHeroMelee::UpdateBattleState();
  UpdateSpinning();
}

void HeroLucius::UpdateSpinning() {
  if (!isSpinning || CurrentMode().isEndMode || !isManualControl()) return;
  SetTarget(nullptr);
  StopFollowMainHero();
  isMoving = true;
}

void HeroLucius::Moving() {
  if (CurrentMode().isEndMode || isDead()) return;
  if (!isSpinning) return BaseHeroMelee::Moving();
  if (!isEnableMove()) return;
  const Vec2 step = isManualControl() ? UIGamePlay::Instance().JoystickDirection() : NextAutoSpinStep();
  // A zero step must leave before Face, since step.x > 0 would be false and turn him left while he
  // stands still.
  if (SqrLength(step) == 0) return;
  Face(step.x > 0);
  movement.Walk(step);
}

Vec2 HeroLucius::NextAutoSpinStep() {
  if (!IsTargetAvailable()) {
    FindNextTarget();
    return {0, 0};
  }
  const float distance = Distance(Position(), pointAutoSpinMove);
  // A new point is chosen on arrival or when the old one is out of reach, such as one kept from an
  // earlier spin. At a distance of 0.05 or 2.5 he picks again and waits a step; at 1.2 he walks on
  // with a step of length 0.6.
  if (distance < kDriftArrived || distance > kDriftTooFar) {
    pointAutoSpinMove = Extensions::GetRandomPointAround(target->Position(), 0, kDriftRadius);
    return {0, 0};
  }
  return Normalized(pointAutoSpinMove - Position()) * kDriftSpeedShare;
}

std::vector<StatModifier> SK_Lucius_0::GetBuffWhenActive(int skillLevel) const {
  std::vector<StatModifier> buffs;
  // The buffs add up by level: none at 1, speed at 2, speed and damage reduction at 3.
  if (skillLevel >= kSwiftSpinLevel) buffs.push_back({StatModifierType::MoveSpeed, buffMoveSpeed});
  if (skillLevel >= kMasterSpinLevel) buffs.push_back({StatModifierType::ReduceDamageTaken, buffDamageReduction});
  return buffs;
}

std::string SK_Lucius_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{duration, Rate(GetValue(1))}, {Rate(buffMoveSpeed)}, {Rate(buffDamageReduction)}});
}

// The multislash.

void HeroLucius::UseSkill_1() {
  // Failed aiming returns before the base call, so neither the skill nor its hit box starts.
  if (!AimInFront(*hitboxMultislash)) return;
  BaseHeroMelee::UseSkill_1();
  hitboxMultislash->Active();
  multiHits = 0;
}

void HeroLucius::ApplyDamageMultislash() {
  // Both slash events lead here and share one count. With 10 hits, each slash carries a tenth of
  // the skill's damage; the 1st, 4th and 7th are heard, the 1st also shakes the camera, and the
  // 10th switches the box off.
  hitboxMultislash->ApplyDamage(SkillAttack(1).Split(skillDataMultislash->totalHits), impactMultislash);
  ++multiHits;
  if (Contains(kLoudSlashes, multiHits)) PlaySfx(sfxMultislash);
  if (multiHits == 1) {
    ShakeCamera(CameraShakeType::Medium);
    fxMultislash->GetNode().SetRotation(AngleOf(skillDirection));
    fxMultislash->PlayAt(BodyCenter());
  } else if (multiHits == skillDataMultislash->totalHits) {
    hitboxMultislash->Deactive();
  }
}

std::string SK_Lucius_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return skillLevel == 1 ? Describe(skillLevel, {totalHits, damage}) : Describe(skillLevel, {damage});
}

// The fatal strike.

std::optional<Vec2> HeroLucius::PickStrikePoint() const {
  // A cast that is not a click needs a target in attack range. A click tries the target within
  // skill range, then the nearest enemy, then open ground: at x = 3 facing left, that is x = 2.5.
  if (useSkillActionType != SkillActionType::Click) {
    return IsTargetInAttackRange() ? std::optional(target->Position()) : std::nullopt;
  }
  if (IsTargetInRange(skRange_2)) return target->Position();
  if (const BaseUnit* nearest = NearestTo(Position(), GetEnemyInRange(skRange_2))) return nearest->Position();
  return Position() + Vec2(isFacingRight() ? kBlindStrikeReach : -kBlindStrikeReach, 0);
}

void HeroLucius::UseSkill_2() {
  if (!AimSkill(2, PickStrikePoint())) return;
  BaseHeroMelee::UseSkill_2();
  hitboxFatalStrike->Active(skillPoint);
}

void HeroLucius::FatalStrike() {
  const float damage = hitboxFatalStrike->ApplyDamage(SkillAttack(2));
  hitboxFatalStrike->Deactive();
  fxFatalStrike->PlayAt(skillPoint);
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxStrike);
  if (damage <= 0 || skLevel_2 < kLeechLevel) return;
  // The heal is the smaller of two amounts. With a share of 0.3, a cap of 3 and an attack of 80, a
  // strike for 1000 would give 300 but is held to 240.
  GetHeal(this, std::min(damage * skillDataFatalStrike->hpLeechByDamage,
                         skillDataFatalStrike->maxLeechByAttack * stats.attack));
}

std::string SK_Lucius_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(hpLeechByDamage)}});
}

}  // namespace qm
