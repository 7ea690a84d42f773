/*
 * Drives a magical ranged hero with three aimed skills and a thunderbolt that basic attacks may
 * set off. The casts fix an aim, animation events release the effects, and the damage follows
 * through delays, a tween or a routine that outlast the event. Since skillPoint is shared by the
 * skills, the bomb and the circle keep points of their own. InitSkills must come first, because it
 * creates the preview hit boxes that the later steps activate and apply.
 */
#include "heroes/human_nature/HeroAriel.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kChargeDelay = 0.2f;
constexpr int kStrikes = 6;
constexpr float kFirstStrikeDistance = 1;
constexpr float kStrikeSpacing = 1.5f;
constexpr float kBombSecondsPerUnit = 0.05f;
constexpr float kKnockDownSeconds = 1.5f;
constexpr float kArrayDelay = 0.25f;
constexpr float kThunderDelay = 0.2f;
constexpr float kThunderRadius = 1.2f;

}  // namespace

REGISTER(HeroAriel)
REGISTER(SK_Ariel_0)
REGISTER(SK_Ariel_1)
REGISTER(SK_Ariel_2)
REGISTER(SK_Ariel_3)

void HeroAriel::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataLightning = SkillData<SK_Ariel_0>(0);
  skillDataThunder = SkillData<SK_Ariel_3>(3);
  hitBoxLightning = PreviewHitBox(0, SkillSimulatorType::Straight);
  hitBoxKaboom = PreviewHitBox(1, SkillSimulatorType::TargetAOE);
  hitBoxArray = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  Detach(kaboomBullet);
  Detach(fxKaboomGround);
  Detach(fxArray);
  Detach(fxThunder);
  fxArray->GetNode().SetLocalScale(skRadius_2);

  // The action ends as soon as the lightning starts, so the strikes walk on while she is free to
  // act. That is why EndSkillAfter below lists only skills 1 and 2.
  OnEvent(eventLightning, [this] {
    Start(RoutineLightning());
    ResetAction(true);
  });
  OnEvent(eventKaboom, &HeroAriel::Kaboom);
  OnEvent(eventArray, &HeroAriel::ActiveArray);
  EndSkillAfter({1, 2});
}

void HeroAriel::DeactiveHitBoxes() {
  hitBoxLightning->Deactive();
  hitBoxArray->Deactive();
}

// The walking lightning.

void HeroAriel::UseSkill_0() {
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillDirection = Normalized(target->Position() - Position());
  }
  BaseHeroRanged::UseSkill_0();
  Delay(kChargeDelay, [this] { fxLightningCharge->Play(); });
  skillPoint = Position() + Normalized(skillDirection) * skRange_0;
  Face(skillPoint);
}

Routine HeroAriel::RoutineLightning() {
  const Vec2 direction = Normalized(skillPoint - Position());
  // The strikes fall on a line at 1, 2.5, 4, 5.5, 7 and 8.5 units from where she stands now. The
  // lambda may capture these locals by reference because the coroutine keeps them alive while it
  // waits.
  Vec2 point = Position() + direction * kFirstStrikeDistance;
  co_await Repeat(kStrikes, skillDataLightning->interval, [&] {
    FxController::Instance().SpawnFx(prefabLightning, point);
    hitBoxLightning->Active(point, {this, &HeroAriel::ApplyDamageLightning});
    ShakeCamera(CameraShakeType::Light, true);
    PlaySfx(sfxLightning);
    point += direction * kStrikeSpacing;
  });
  hitBoxLightning->Deactive();
}

void HeroAriel::ApplyDamageLightning() { hitBoxLightning->ApplyDamage(SkillAttack(0, DamageType::Magical)); }

std::string SK_Ariel_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The bomb.

void HeroAriel::UseSkill_1() {
  // A clicked cast aims at the stored point of the previous bomb, and any other cast passes a
  // target in range. If AimSkill fails, the base cast never starts and kaboomPoint keeps its
  // value.
  if (!(isClickedCast() ? AimSkill(1, kaboomPoint) : AimSkill(1, TargetInRange(skRange_1)))) return;
  kaboomPoint = skillPoint;
  BaseHeroRanged::UseSkill_1();
}

void HeroAriel::Kaboom() {
  PlaySfx(sfxKaboom);
  hitBoxKaboom->Active(kaboomPoint);
  kaboomBullet->ShowAt(kaboomFirePoint->Position());
  Extensions::FaceUpAxisToPoint(*kaboomBullet, kaboomPoint);
  // The flight time follows the distance, so the speed is constant: 6 units take 6 * 0.05 = 0.3
  // seconds. The callback copies the point, so a later cast that changes kaboomPoint can't shift
  // this explosion's effect.
  Tween::Move(kaboomBullet, kaboomPoint, Distance(kaboomBullet->Position(), kaboomPoint) * kBombSecondsPerUnit)
      .OnComplete(this, [this, point = kaboomPoint] { ExplodeKaboom(point); });
}

void HeroAriel::ExplodeKaboom(Vec2 point) {
  hitBoxKaboom->ApplyDamage(SkillAttack(1, DamageType::Magical));
  hitBoxKaboom->Deactive();
  kaboomBullet->Hide();
  fxKaboomGround->PlayAt(point);
  ShakeCamera(CameraShakeType::Medium);
}

CrowdControls SK_Ariel_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, CrowdControlType::KnockDown, kKnockDownSeconds}};
}

std::string SK_Ariel_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The magic circle.

void HeroAriel::UseSkill_2() {
  if (!(isClickedCast() ? AimSkill(2, arrayPoint) : AimSkill(2, TargetInRange(skRange_2)))) return;
  arrayPoint = skillPoint;
  BaseHeroRanged::UseSkill_2();
  PlaySfx(sfxArrayCast);
}

void HeroAriel::ActiveArray() {
  fxArray->PlayAt(arrayPoint);
  hitBoxArray->Active(arrayPoint);
  // The hit box is already active at the circle, but the damage and the stun wait 0.25 seconds.
  Delay(kArrayDelay, [this] {
    hitBoxArray->ApplyDamage(SkillAttack(2, DamageType::Magical));
    hitBoxArray->Deactive();
    ShakeCamera(CameraShakeType::Medium);
    PlaySfx(sfxArrayImpact);
  });
}

CrowdControls SK_Ariel_2::GetCCs(int, BaseUnit* unit) const { return {{unit, CrowdControlType::Stun, duration}}; }

std::string SK_Ariel_2::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), duration});
}

// The thunderbolt.

void HeroAriel::ReleaseNormalAttack() {
  if (!target) return;
  // This tests only the interval; the chance is rolled in RollThunder 0.2 seconds later.
  if (skLevel_3 > 0 && Time::Now() - timeThunder >= skillDataThunder->interval) {
    Delay(kThunderDelay, [this] { RollThunder(); });
  }
  BaseHeroRanged::ReleaseNormalAttack();
}

void HeroAriel::RollThunder() {
  const float chance = SkillValue(3);
  if (!IsTargetAvailable() || chance <= 0 || Random::Value() > chance) return;
  // The interval starts only when a bolt falls, so after a failed roll the next basic attack may
  // try again.
  timeThunder = Time::Now();
  fxThunder->PlayAt(target->Position());
  const auto canBeHurt = [this](const BaseUnit* unit) { return unit->CanTakeDamageFrom(this); };
  Strike(Filtered(target->GetAllyInRange(kThunderRadius), canBeHurt),
         SkillHit(skillDataThunder->damageThunder, DamageType::Magical));
  buffController->TakeBuffs(SkillBuffs(3));
  ShakeCamera(CameraShakeType::Light);
}

StatAdjustments SK_Ariel_3::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float bonus = AtLevel(buffAttackSpeed, skillLevel);
  if (bonus <= 0) return {};
  return {{unit, {StatModifierType::AttackSpeed, bonus}, duration}};
}

std::string SK_Ariel_3::GetDescription(int skillLevel) const {
  const std::string chance = Rate(GetValue(skillLevel));
  return DescribeLevels(
      skillLevel,
      {{chance, Rate(damageThunder), interval}, {Rate(AtLevel(buffAttackSpeed, skillLevel)), duration}, {chance}});
}

}  // namespace qm
