/*
 * Throws a stone that deals area damage where it lands, and repeats a basic attack after a set
 * number of them. The cast stores slingShotPoint, which the flight, the blast and the effects read
 * later, so it must be settled before the event calls SlingShot.
 */
#include "heroes/human_nature/HeroHobin.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kStoneSecondsPerUnit = 0.05f;
constexpr float kDoubleShotDelay = 0.2f;

}  // namespace

REGISTER(HeroHobin)
REGISTER(SK_Hobin_0)
REGISTER(SK_Hobin_1)

void HeroHobin::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataSlingShot = SkillData<SK_Hobin_0>(0);
  skDataDoubleShot = SkillData<SK_Hobin_1>(1);
  hitBoxSlingShot = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  Detach(slingShotBullet);
  Detach(fxWindSlash);
  OnEvent(eventSlingShot, &HeroHobin::SlingShot);
  EndSkillAfter({0});
}

// The sling shot.

void HeroHobin::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // A clicked cast enters neither branch and keeps the stored point.
  if (isDraggedCast()) {
    slingShotPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    slingShotPoint = target->Position();
  }
  Face(slingShotPoint);
}

void HeroHobin::SlingShot() {
  PlaySfx(sfxSlingShotCast);
  hitBoxSlingShot->Active(slingShotPoint);
  slingShotBullet->ShowAt(firePoint->Position());
  Extensions::FaceUpAxisToPoint(*slingShotBullet, slingShotPoint);
  // The time grows with the distance, so the speed is constant: 6 units take 6 * 0.05 = 0.3
  // seconds.
  Tween::Move(slingShotBullet, slingShotPoint,
              Distance(slingShotBullet->Position(), slingShotPoint) * kStoneSecondsPerUnit)
      .OnComplete(this, [this] { LandSlingShot(); });
}

void HeroHobin::LandSlingShot() {
  hitBoxSlingShot->ApplyDamage(SkillAttack(0));
  hitBoxSlingShot->Deactive();
  slingShotBullet->Hide();
  FxController::Instance().SpawnFx(FxController::Instance().fxExplodeSmall, slingShotPoint);
  fxWindSlash->PlayAt(slingShotPoint);
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSlingShotImpact);
}

std::string SK_Hobin_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The double shot.

void HeroHobin::ReleaseNormalAttack() {
  BaseHeroRanged::ReleaseNormalAttack();
  if (skLevel_1 >= 1) CountDoubleShot();
}

void HeroHobin::CountDoubleShot() {
  // With an interval of 3, attacks one to three return here; the fourth makes the count 4, resets
  // it and brings the extra shot.
  if (++countHit <= static_cast<int>(skDataDoubleShot->interval)) return;
  countHit = 0;
  Delay(kDoubleShotDelay, [this] {
    // Calls the base method, not the override, so the extra shot is not counted itself.
    if (!isDead()) BaseHeroRanged::ReleaseNormalAttack();
  });
}

std::string SK_Hobin_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {static_cast<int>(interval)});
}

}  // namespace qm
