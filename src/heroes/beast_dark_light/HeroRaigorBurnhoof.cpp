/*
 * Drives a melee hero with three area skills: a slam around himself, a charge and a throw. The
 * areas are switched on at the cast and deal their damage later. The slam and the throw act on
 * animation events, while the charge strikes when its movement tween ends. The charge and the
 * throw share PickPoint, and tossPoint carries the throw's aim from the cast through the flight to
 * the landing.
 */
#include "heroes/beast_dark_light/HeroRaigorBurnhoof.h"

#include "battle/core/SkillKit.h"
#include "heroes/beast_dark_light/FxCharge.h"

namespace qm {

namespace {

constexpr float kChargeSecondsPerUnit = 0.15f;
constexpr float kAutoReach = 0.9f;
constexpr float kCrowdRadius = 1.5f;
constexpr float kKnockUpSeconds = 1;
constexpr float kKnockUpHeight = 1;
constexpr float kGrabRadius = 1.5f;

}  // namespace

REGISTER(HeroRaigorBurnhoof)
REGISTER(SK_Raigor_0)
REGISTER(SK_Raigor_1)
REGISTER(SK_Raigor_2)

void HeroRaigorBurnhoof::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSlam = SkillData<SK_Raigor_0>(0);
  hitBoxSlam = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  Detach(fxSlam);
  AimFromFeet(1);
  AimFromFeet(2);
  hitBoxCharge = PreviewHitBox(1, SkillSimulatorType::TargetAOE);
  hitBoxToss = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  skillDataToss = SkillData<SK_Raigor_2>(2);
  Detach(fxTossGround);

  OnEvent(eventSlam, &HeroRaigorBurnhoof::Slam);
  OnEvent(eventToss, &HeroRaigorBurnhoof::Toss);
  EndSkillAfter({0, 1, 2});
}

// A drag comes before a click, and a click before the automatic choice. That choice searches only
// nine tenths of the range, 4.5 units of 5, and gives no point when it finds no enemy, on which
// the callers cancel the skill.
std::optional<Vec2> HeroRaigorBurnhoof::PickPoint(int index, float range, Vec2 clickPoint) {
  if (isDraggedCast()) return DragPoint(index);
  if (isClickedCast()) return clickPoint;
  const BaseUnit* crowded = GetMostCrowdedEnemy(range * kAutoReach, kCrowdRadius);
  if (!crowded) return std::nullopt;
  return crowded->Position();
}

// The slam.

void HeroRaigorBurnhoof::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  hitBoxSlam->Active(BodyCenter());
}

void HeroRaigorBurnhoof::Slam() {
  hitBoxSlam->ApplyDamage(SkillAttack(0));
  hitBoxSlam->Deactive();
  fxSlam->PlayAt(Position());
  ShakeCamera(CameraShakeType::Medium);
  // The defence buff doesn't depend on the slam hitting anyone.
  buffController->TakeBuffs(SkillBuffs(0));
  PlaySfx(sfxSlam);
}

StatAdjustments SK_Raigor_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::DefencePercent, AtLevel(buffDef, skillLevel)}, durationBuff, 1, 1}};
}

std::string SK_Raigor_0::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(AtLevel(buffDef, 1)), durationBuff}, {Rate(GetValue(2))}, {Rate(AtLevel(buffDef, 3))}});
}

// The charge.

void HeroRaigorBurnhoof::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  const std::optional<Vec2> end = PickPoint(1, skRange_1, {0, 0});
  // This exit comes before the area is switched on and his hp and collider off, so a cancelled
  // charge changes neither.
  if (!end) return ResetAction(true);
  skillPoint = ClampInMap(*end);
  Face(skillPoint);
  hitBoxCharge->Active(skillPoint);
  ActiveHpAndCollider(false);

  // The time grows with the distance, so the average pace stays the same: 4 units take 0.6
  // seconds. The effect gets the same time as the body, to arrive with it.
  const float seconds = kChargeSecondsPerUnit * Distance(Position(), skillPoint);
  fxCharge->Move(skillPoint, seconds);
  rigid->TweenTo(skillPoint, seconds).OnComplete(this, [this] { ApplyDamageCharge(); });
  PlaySfx(sfxCharge);
}

void HeroRaigorBurnhoof::ApplyDamageCharge() {
  hitBoxCharge->ApplyDamage(SkillAttack(1));
  hitBoxCharge->Deactive();
}

CrowdControls SK_Raigor_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  // The knock-up belongs to the top level: with four values, levels 1 to 3 return nothing and
  // level 4 lifts.
  if (skillLevel < static_cast<int>(values.size())) return {};
  return {{.attacker = unit,
           .type = CrowdControlType::KnockUp,
           .duration = kKnockUpSeconds,
           .rate = 1,
           .value = kKnockUpHeight}};
}

std::string SK_Raigor_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3))}, {}});
}

// The toss.

void HeroRaigorBurnhoof::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  const std::optional<Vec2> point = PickPoint(2, skRange_2, tossPoint);
  if (!point) return ResetAction(true);
  tossPoint = ClampInMap(*point);
  hitBoxToss->Active(tossPoint);
  Face(tossPoint);
}

void HeroRaigorBurnhoof::Toss() {
  // The grab is measured from his own body at the moment of the event, not from the aimed point.
  UnitList candidates = combat.EnemiesInCircle(BodyCenter(), kGrabRadius);
  // The knock-up state is set directly on the victim below, not through a CrowdControls entry, so
  // immunity has to be checked here.
  std::erase_if(candidates, [](const BaseUnit* unit) { return unit->isImmuneCC(); });
  if (candidates.empty()) return;
  PlaySfx(sfxTossBegin);
  BaseUnit& victim = *Random::Pick(candidates);
  victim.SetState(BattleState::KnockUp);
  victim.animationController->PlayAnimKnockUp();
  // The victim ends its own flight, so that it gets up even if the thrower falls meanwhile.
  Tween::Move(victim.GetNode(), tossPoint, timeToss).OnComplete(&victim, [this, &victim] { Land(victim); });
}

void HeroRaigorBurnhoof::Land(BaseUnit& victim) {
  hitBoxToss->ApplyDamage(SkillHit(SkillValue(2)));  // The slow is for the thrown one alone.
  hitBoxToss->Deactive();
  // The landing damage may have killed the victim. Only a living one is slowed, and the reset then
  // ends the knock-up state that Toss set.
  if (!victim.isDead()) {
    victim.debuffController->TakeDebuffs(skillDataToss->GetDebuffs(skLevel_2, this));
    victim.ResetAction(true);
  }
  fxTossGround->PlayAt(tossPoint);
  PlaySfx(sfxTossEnd);
}

StatAdjustments SK_Raigor_2::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  // The field holds the size of the slow, so 0.3 is applied as -0.3.
  return {{unit, {StatModifierType::MoveSpeed, -debuffMoveSpeed}, durationDebuff, 1, 1}};
}

std::string SK_Raigor_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(debuffMoveSpeed), durationDebuff}, {Rate(GetValue(2))}});
}

}  // namespace qm
