/*
 * Drives a melee hero with three cast skills and a basic attack that is strengthened now and then.
 * Each cast opens a hit box, and an event bound in InitSkills later deals the damage through that
 * box and closes it. Between its cast and its release the punch also holds isChargingPunch, which
 * both isImmuneCC and LoadPermanentModifiers read; SetChargingPunch changes the flag and reloads
 * the stats together. Outside the casts, OnBeginBattle can move him next to an enemy hero, and
 * OnHeroUseSkill arms the strengthened attack that ReleaseNormalAttack spends.
 */
#include "heroes/human_nature/HeroGenos.h"

#include "battle/core/SkillKit.h"
#include "foundation/localize/Localize.h"

namespace qm {

namespace {

constexpr float kLeapSeconds = 0.8f;
/// The leap lands so far from the enemy it picks, at most.
constexpr float kLeapScatter = 0.5f;
constexpr float kBlinkDelay = 0.2f;
/// He turns up this far in front of his opponent.
constexpr float kBlinkGap = 1;

}  // namespace

REGISTER(HeroGenos)
REGISTER(SK_Genos_0)
REGISTER(SK_Genos_1)
REGISTER(SK_Genos_2)
REGISTER(SK_Genos_3)

void HeroGenos::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSlam = SkillData<SK_Genos_0>(0);
  hitBoxSlam = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  // Scaled by the skill's radius, so the effect grows and shrinks with the data.
  fxSlam->GetNode().SetLocalScale(skillDataSlam->radius);
  Detach(fxSlam);
  skillDataPunch = SkillData<SK_Genos_1>(1);
  hitBoxPunch->Initialize(this);
  skillDataLeap = SkillData<SK_Genos_2>(2);
  hitBoxLeap = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  AimFromFeet(2);
  Detach(fxLeapBegin);
  skillDataBigHit = SkillData<SK_Genos_3>(3);

  OnEvent(eventSlam, &HeroGenos::Slam);
  OnEvent(eventPunch, &HeroGenos::Punch);
  OnEvent(eventLeapGround, &HeroGenos::LeapGround);
  EndSkillAfter({0, 1, 2});
}

void HeroGenos::HideAllFxAndItems() { fxCharge->Stop(); }

void HeroGenos::DeactiveHitBoxes() {
  hitBoxSlam->Deactive();
  hitBoxPunch->Deactive();
  hitBoxLeap->Deactive();
}

// The slam.

void HeroGenos::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  hitBoxSlam->Active(Position());
}

void HeroGenos::Slam() {
  hitBoxSlam->ApplyDamage(SkillAttack(0));
  hitBoxSlam->Deactive();
  fxSlam->PlayAt(Position());
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSlam);
}

CrowdControls SK_Genos_0::GetCCs(int, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::Disarm, .duration = duration}};
}

std::string SK_Genos_0::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, duration}, {damage}, {damage}});
}

// The punch.

void HeroGenos::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  PlaySfx(sfxCharge);
  fxCharge->Play();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    // An automatic cast has no drag to give the direction, so it is taken from the target.
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  // Normalising makes the length of the direction irrelevant: with a radius of 3, lengths of 0.5
  // and 5 both aim 3 ahead of him. Punch uses the same point again, so its effect follows the line
  // chosen here.
  skillPoint = BodyCenter() + Normalized(skillDirection) * skillDataPunch->radius;
  Extensions::FaceRightAxisToPoint(hitBoxPunch->GetNode(), skillPoint);
  hitBoxPunch->Active(BodyCenter());
  Face(skillPoint);
  SetChargingPunch(true);
}

void HeroGenos::Punch() {
  fxCharge->Stop();
  Extensions::FaceRightAxisToPoint(fxPunch->GetNode(), skillPoint);
  fxPunch->Play();
  // Ends the charging sound, and has to come before the next line or it would cut off the punch's
  // own sound.
  StopSfx();
  PlaySfx(sfxPunch);
  ShakeCamera(CameraShakeType::Medium);
  hitBoxPunch->ApplyDamage(SkillAttack(1), impactAttack);
  hitBoxPunch->Deactive();
  SetChargingPunch(false);
}

void HeroGenos::SetChargingPunch(bool isOn) {
  // The flag changes first, because LoadPermanentModifiers looks at it when the stats are
  // reloaded.
  isChargingPunch = isOn;
  ReloadStats();
}

void HeroGenos::InterruptAction() { SetChargingPunch(false); }

// The release ends the wind-up in a cast that runs its course; this ends it however else the cast is cut short.
void HeroGenos::OnSkillEnd() {
  // After a full cast Punch has already lowered the flag, and the test spares a second reload.
  if (isChargingPunch) SetChargingPunch(false);
}

void HeroGenos::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isChargingPunch && skLevel_1 > 0) AddModifier(skillDataPunch->GetBuffWhenCharging());
}

std::vector<StatModifier> SK_Genos_1::GetBuffWhenCharging() const {
  return {{StatModifierType::ReduceDamageTaken, damageReductionWhenCharging}};
}

std::string SK_Genos_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, Rate(damageReductionWhenCharging)}, {damage}, {damage}, {damage}});
}

// The leap.

std::optional<Vec2> HeroGenos::PickLeapPoint() const {
  if (isClickedCast()) return Vec2(0, 0);
  const UnitList enemies = GetEnemyInRange(skRange_2);
  // An empty result means that nobody is in reach, which differs from the origin that a tap
  // returns above.
  if (enemies.empty()) return std::nullopt;
  const Vec2 direction = DirectionOf(Random::Range(0.f, 360.f));
  // An enemy at (3, 1), a direction of (0, 1) and a distance of 0.4 give the point (3, 1.4). The
  // scatter can push a point off the map, which is one reason why UseSkill_2 clamps it.
  return Random::Pick(enemies)->Position() + direction * Random::Range(0.f, kLeapScatter);
}

void HeroGenos::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  // A dragged cast hands over no point of its own. If AimSkill returns false, the method leaves
  // before the hit box opens or he moves.
  if (!AimSkill(2, isDraggedCast() ? std::nullopt : PickLeapPoint())) return;
  skillPoint = ClampInMap(skillPoint);
  hitBoxLeap->Active(skillPoint);
  Face(skillPoint);
  PlaySfx(sfxLeapBegin);
  fxLeapBegin->PlayAt(Position());
  // The damage hangs on eventLeapGround and not on the end of this tween. A change to kLeapSeconds
  // therefore has to be matched by the moment of that event, or the blow and the landing drift
  // apart.
  rigid->TweenTo(skillPoint, kLeapSeconds).SetEase(curveLeap);
}

void HeroGenos::LeapGround() {
  hitBoxLeap->ApplyDamage(SkillAttack(2));
  hitBoxLeap->Deactive();
  fxLeapGround->Play();
  PlaySfx(sfxLeapGround);
  ShakeCamera(CameraShakeType::Medium);
}

void HeroGenos::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  if (skLevel_2 < 1) return;
  const UnitList enemies = GetAliveEnemies();
  const auto isOpponent = [this](const BaseUnit* enemy) {
    // His opponent is the enemy hero with the same slot index as his own; units that are not
    // heroes do not count, even in that slot.
    return dynamic_cast<const BaseHero*>(enemy) && enemy->slotIndex == slotIndex;
  };
  const auto opponent = std::ranges::find_if(enemies, isOpponent);
  if (opponent == enemies.end()) return;
  fxLeapBegin->PlayAt(Position());
  // The position is copied now, so he appears beside the place where the opponent stood before the
  // delay. The Ref lets Blink test whether the opponent is still there.
  Delay(kBlinkDelay, [this, foe = Ref<BaseUnit>(*opponent), point = (*opponent)->Position()] { Blink(foe, point); });
}

void HeroGenos::Blink(Ref<BaseUnit> opponent, Vec2 point) {
  if (isDead() || !opponent) return;
  point.x += opponent->isTeamA() ? -kBlinkGap : kBlinkGap;
  SetPosition(point);
  // Faces where the opponent is now, which may no longer be the copied point.
  Face(opponent->Position());
  ResetAction(true);
  opponent->ResetAction(true);
}

StatAdjustments SK_Genos_2::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  const float slow = AtLevel(debuffMoveSpeed, skillLevel);
  // The data holds the slow as a positive share and the sign is turned below, so 0.3 becomes -0.3.
  // A level with zero brings no debuff at all.
  if (slow <= 0) return {};
  return {{unit, {StatModifierType::MoveSpeed, -slow}, durationDebuff}};
}

CrowdControls SK_Genos_2::GetCCs(int, BaseUnit* unit) const {
  // The stun lasts for `duration` and the slow for `durationDebuff`, so the two can end at
  // different times.
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration}};
}

std::string SK_Genos_2::GetDescription(int skillLevel) const {
  if (skillLevel == 1) {
    return Format("<i>{0}</i>\n\n", Localize(subDescription)) + Describe(1, {Rate(GetValue(1)), duration});
  }
  const std::string slow = Rate(AtLevel(debuffMoveSpeed, skillLevel));
  return DescribeLevels(skillLevel,
                        {{}, {Rate(GetValue(2)), slow, durationDebuff}, {Rate(GetValue(3)), slow, durationDebuff}});
}

// The big hit.

void HeroGenos::OnHeroUseSkill(const UnitUseSkillData& data) {
  BaseHeroMelee::OnHeroUseSkill(data);
  // With an interval of 2, a count of 1 leaves here, and a count of 2 is set back to zero and arms
  // the blow. Skills used by other units are ignored.
  if (data.battleId != battleId || skLevel_3 < 1 || skillUses < skillDataBigHit->intervalSkills) return;
  skillUses = 0;
  // A flag and not a count, so arming it twice before the next basic attack still gives one big
  // hit.
  isBigHit = true;
}

void HeroGenos::ReleaseNormalAttack() {
  // Without a target the method leaves before the flag is touched, and the big hit stays armed.
  if (!target) return;
  if (!isBigHit) return BaseHeroMelee::ReleaseNormalAttack();
  AttackData hit = GetBasicAttackData(SkillValue(3));
  hit.resistancePierce = skillDataBigHit->ignoreDef;
  hit.critType = skillDataBigHit->IsTopLevel(skLevel_3) ? CritType::AlwaysCrit : CritType::Critable;
  target->TakeAttack(hit, impactAttack);
  // Goes straight to BaseHero, because BaseHeroMelee's version serves the ordinary blow and this
  // one has been dealt above.
  BaseHero::ReleaseNormalAttack();
  ShakeCamera(CameraShakeType::Light);
  isBigHit = false;
}

std::string SK_Genos_3::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{intervalSkills, damage, Rate(ignoreDef)}, {damage}, {}});
}

}  // namespace qm
