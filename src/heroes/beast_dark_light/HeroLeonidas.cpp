/*
 * Plays a melee hero who dashes in and pulls enemies together, swings an axe that heals him, roars
 * to lower physical resistance, and shrugs off part of small hits. The strike is a chain: the end
 * of the dash starts PullAndStrike, which plays the strike animation, and events then bring the
 * knock-up, the leap back and the damage. The dash and the leap share strikeMove, and the strike
 * and the roar share routineCast, so OnSkillEnd can stop whichever part is under way.
 */
#include "heroes/beast_dark_light/HeroLeonidas.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kAutoRangeShare = 0.9f;
constexpr float kDashSecondsPerUnit = 0.1f;
constexpr float kPullRadius = 2;
constexpr float kPullScatter = 0.5f;
constexpr float kShortestPull = 0.4f;
constexpr float kPullSeconds = 0.15f;
// Longer than kPullSeconds, so that the pulled enemies have arrived before the strike begins.
constexpr float kWaitForPull = 0.2f;
constexpr float kKnockUpRadius = 1.5f;
constexpr float kKnockUpSeconds = 1.2f;
constexpr float kLeapBackDistance = 2;
constexpr float kLeapBackDelay = 0.5f;
constexpr float kLeapBackSeconds = 0.7f;
constexpr float kRoarSpeed = 1.5f;
constexpr float kRoarSeconds = 0.5f;

}  // namespace

REGISTER(HeroLeonidas)
REGISTER(SK_Leonidas_0)
REGISTER(SK_Leonidas_1)
REGISTER(SK_Leonidas_2)
REGISTER(SK_Leonidas_3)

void HeroLeonidas::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSwingAxe = SkillData<SK_Leonidas_1>(1);
  skillDataUndying = SkillData<SK_Leonidas_3>(3);
  AimFromFeet(0);
  hitBoxStrike = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxSwing = PreviewHitBox(1, SkillSimulatorType::NearbyAOE);
  hitBoxRoar = PreviewHitBox(2, SkillSimulatorType::NearbyAOE);
  Detach(fxPull);
  Detach(fxStrikeGround);

  OnEvent(eventJump, &HeroLeonidas::KnockUpEnemyOnDash);
  OnEvent(eventStrike, &HeroLeonidas::ApplyDamageStrike);
  OnEvent(eventSwing, &HeroLeonidas::Swing);
  OnEvent(eventRoar, &HeroLeonidas::Roar);
  // The first skill ends with its strike animation, which starts only after the dash and the pull,
  // and so it is not listed with the other two.
  EndSkillAfter(animStrike);
  EndSkillAfter({1, 2});
}

void HeroLeonidas::OnSkillEnd() {
  isDoingStrike = false;
  // Without this, a dash that was cut short could still arrive and start PullAndStrike.
  strikeMove.Kill();
  routineCast.Stop();
  for (HitBoxDamage* hitBox : {hitBoxStrike, hitBoxSwing, hitBoxRoar}) hitBox->Deactive();
}

// The strike.

void HeroLeonidas::UseSkill_0() {
  // With no aim the cast stops here, before the base class has begun it and before he moves.
  if (!AimSkill(0, GetMostCrowdedEnemy(kAutoRangeShare * skRange_0, kKnockUpRadius))) return;
  BaseHeroMelee::UseSkill_0();
  isDoingStrike = true;
  skillPoint = ClampInMap(skillPoint);
  ActiveHpAndCollider(false);
  PlaySfx(sfxDash);
  strikeMove = rigid->TweenTo(skillPoint, kDashSecondsPerUnit * Distance(Position(), skillPoint));
  strikeMove.OnComplete(this, [this] { Restart(routineCast, PullAndStrike()); });
}

Routine HeroLeonidas::PullAndStrike() {
  const UnitList enemies = GetEnemyInRange(skillPoint, kPullRadius);
  for (BaseUnit* enemy : enemies) {
    const Vec2 point = Extensions::GetRandomPointAround(skillPoint, 0, kPullScatter);
    // Enemies already near their random spot are left alone. One that stands 1.8 units right of
    // the point, with its spot 0.3 to the right, is pulled 1.5 units; one only 0.2 from its spot
    // stays.
    if (Distance(enemy->Position(), point) >= kShortestPull) enemy->Pulled(point, kPullSeconds);
  }
  fxPull->PlayAt(skillPoint);
  // With nobody to pull there is nothing to wait for, and the animation starts at once.
  if (!enemies.empty()) co_await Seconds(kWaitForPull);
  animationController->PlayAnim(animStrike);
}

void HeroLeonidas::KnockUpEnemyOnDash() {
  const CrowdControls knockUp = SkillData(0)->GetCCs(skLevel_0, this);
  for (BaseUnit* enemy : GetEnemyInRange(skillPoint, kKnockUpRadius)) enemy->crowdController->TakeCC(knockUp);

  // He leaps away from the side he faces: facing right with the point at x 5, he lands at x 3. The
  // knock-up of 1.2 seconds spans the delay of 0.5 and the leap of 0.7.
  const Vec2 landing = skillPoint + Vec2(isFacingRight() ? -kLeapBackDistance : kLeapBackDistance, 0);
  strikeMove = rigid->TweenTo(ClampInMap(landing), kLeapBackSeconds).SetDelay(kLeapBackDelay);
  // The hit box opens only as the leap begins, so the strike event has to come after that to find
  // its targets.
  strikeMove.OnStart(this, [this] { hitBoxStrike->Active(skillPoint); });
}

void HeroLeonidas::ApplyDamageStrike() {
  fxStrikeGround->PlayAt(skillPoint);
  hitBoxStrike->ApplyDamage(SkillHit(SkillValue(0)), impactAttack);
  hitBoxStrike->Deactive();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSmashGround);
  buffController->TakeBuffs(SkillBuffs(0));
}

CrowdControls SK_Leonidas_0::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::KnockUp, .duration = kKnockUpSeconds, .value = 1}};
}

StatAdjustments SK_Leonidas_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::AttackSpeed, buffAttackSpeed}, duration}};
}

std::string SK_Leonidas_0::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {Rate(buffAttackSpeed), duration}});
}

// The axe swing.

void HeroLeonidas::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  hitBoxSwing->Active(BodyCenter());
}

void HeroLeonidas::Swing() {
  const SK_Leonidas_1& skill = *skillDataSwingAxe;
  const float multiply = SkillValue(1) + (skill.IsTopLevel(skLevel_1) ? skill.rageDamageBonus : 0);
  const float dealt = hitBoxSwing->ApplyDamage(SkillHit(multiply), impactAttack);
  // The heal follows the damage dealt but is capped by max hp: 1000 dealt at a leech of 0.3 gives
  // 300, yet with a cap of 0.1 and 2000 max hp he gets 200.
  const float leech = dealt * BaseSkillData::AtLevel(skill.hpLeechByDamage, skLevel_1);
  GetHeal(this, std::clamp(leech, 0.f, skill.maxLeechByHp * stats.maxHp));
  hitBoxSwing->Deactive();
  fxSwing->Play();
  PlaySfx(sfxSwing);
}

void HeroLeonidas::ReleaseNormalAttack() {
  BaseHeroMelee::ReleaseNormalAttack();
  SkillController& swing = *skillControllers.at(1);
  // Attacks made while the swing is ready save up nothing for its next cooldown.
  if (swing.IsCooldownDone()) return;
  swing.ReduceCooldown(BaseSkillData::AtLevel(skillDataSwingAxe->cooldownReducePerAttack, skLevel_1));
}

std::string SK_Leonidas_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, Rate(AtLevel(hpLeechByDamage, 1))},
                                     {AtLevel(cooldownReducePerAttack, 2)},
                                     {damage},
                                     {Rate(hpTriggerRage), Rate(rageDamageBonus)}});
}

// The roar.

void HeroLeonidas::UseSkill_2() {
  // Starts the animation directly, at its own speed, and not through the base class as the other
  // two casts do.
  animationController->PlayAnimSkill(2, false, kRoarSpeed);
  hitBoxRoar->Active(BodyCenter());
}

void HeroLeonidas::Roar() {
  hitBoxRoar->ApplyDebuffs(SkillData(2)->GetDebuffs(skLevel_2, this), impactRoar);
  hitBoxRoar->Deactive();
  fxRoar->Play();
  ShakeCamera(CameraShakeType::Light);
  PlaySfx(sfxRoar);
  Restart(routineCast, EndRoar());
}

Routine HeroLeonidas::EndRoar() {
  co_await Seconds(kRoarSeconds);
  ResetAction(true);
}

StatAdjustments SK_Leonidas_2::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  const float lost = AtLevel(debuffPhysicRes, skillLevel);
  // A level without a loss gives an empty list rather than a debuff of zero.
  if (lost <= 0) return {};
  return {{unit, {StatModifierType::PhysicalResistance, -lost}, duration}};
}

std::string SK_Leonidas_2::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(AtLevel(debuffPhysicRes, skillLevel)), duration});
}

// The thick hide.

float HeroLeonidas::CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType type, bool isCrit) {
  const float damage = BaseHeroMelee::CalculateDamage(inputDamage, attacker, type, isCrit);
  // Judges the figure that the base class worked out, not the raw input. With 2000 max hp, a value
  // of 0.05 and a reduction of 0.4, a hit of 80 becomes 48, while one of exactly 100 is not small
  // and stays whole.
  const bool isSmall = skLevel_3 > 0 && damage < stats.maxHp * SkillValue(3);
  return isSmall ? damage * (1 - skillDataUndying->damageReduction) : damage;
}

std::string SK_Leonidas_3::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(damageReduction)});
}

}  // namespace qm
