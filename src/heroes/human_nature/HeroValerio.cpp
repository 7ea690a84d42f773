/*
 * Runs a ranged hero's two active skills and his every-few-attacks special shot. A cast only
 * stores the aim point and plays the charge effect; the animation events bound in InitSkills later
 * read that point and fire. The rain runs as a routine on the GameController, dropping pooled
 * arrows whose landings damage through one shared hit box. The special shot hangs on a counter
 * that ReleaseNormalAttack advances, so that method must run once per attack.
 */
#include "heroes/human_nature/HeroValerio.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kRainOpenSeconds = 0.5f;
constexpr float kRainLingerSeconds = 0.6f;
constexpr float kArrowHeightAboveView = 5;
constexpr float kArrowFallSeconds = 0.5f;
constexpr float kMultishotShare = 3;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kKnockBackRange = 0.5f;

}  // namespace

REGISTER(HeroValerio)
REGISTER(SK_Valerio_0)
REGISTER(SK_Valerio_1)
REGISTER(SK_Valerio_2)

void HeroValerio::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataRainArrow = SkillData<SK_Valerio_0>(0);
  skillDataMultishot = SkillData<SK_Valerio_1>(1);
  skillDataFocus = SkillData<SK_Valerio_2>(2);
  hitBoxRainArrow = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  OnEvent(eventRain, [this] { ActiveRainArrow(true); });
  OnEvent(eventMultishot, &HeroValerio::Multishot);
  EndSkillAfter({0, 1});
}

void HeroValerio::HideAllFxAndItems() { ActiveRainArrow(false); }

// The rain of arrows.

void HeroValerio::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // A clicked cast takes neither branch below, so it rains on this reset point and not on the one
  // of the cast before.
  rainPoint = {0, 0};
  if (isDraggedCast()) {
    rainPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    rainPoint = target->Position();
  }
  Face(rainPoint);
  fxCharge->Play();
}

void HeroValerio::ActiveRainArrow(bool isOn) {
  GameController& battle = GameController::Instance();  // The rain outlives him.
  // An event that comes while a rain is still running does not start a second one over the same
  // hit box.
  if (isOn) return battle.StartUnlessRunning(routineRainArrow, RoutineRainArrow());
  routineRainArrow.Stop();
  battle.Delay(kRainLingerSeconds, Callback<>(this, [this] { hitBoxRainArrow->Deactive(); }));
}

Routine HeroValerio::RoutineRainArrow() {
  hitBoxRainArrow->Active(rainPoint);
  fxCharge->Stop();
  fxMuzzle->Play();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxRainCast);
  co_await Seconds(kRainOpenSeconds);
  fxMuzzle->Stop();
  for (int arrows = skillDataRainArrow->totalArrows; arrows > 0;) {
    // A paused archer looses nothing, and the arrow waits for a later round.
    if (!isPause) {
      LaunchRainArrow();
      --arrows;
    }
    // The wait runs whether or not an arrow fell, so a pause stretches the rain and does not
    // shorten it.
    co_await Seconds(skillDataRainArrow->interval);
  }
  ActiveRainArrow(false);
}

void HeroValerio::LaunchRainArrow() {
  const Ref<TrailBullet> arrow = PoolingController::Instance().GetTrailBullet(prefabRain);
  if (!arrow) return;
  const Vec2 point = Extensions::GetRandomPointAround(rainPoint, 0, skRadius_0 * 0.5f);
  Node& node = arrow->GetNode();
  // A pooled node may still carry a tween from its last use, which would pull against the new
  // fall.
  Tween::Kill(node);
  // Starting at the landing point's own x makes the arrow fall straight down, from above the top
  // of the view wherever the camera is.
  node.SetPosition({point.x, CameraController::Instance().top->Position().y + kArrowHeightAboveView});
  Extensions::FaceUpAxisToPoint(node, point);
  arrow->Active();
  Tween::Move(node, point, kArrowFallSeconds).OnComplete(this, [=, this] {
    // The skill's value is split evenly: with 20 arrows and a value of 4, each landing deals 0.2.
    // It goes to whatever the hit box covers, not just to those near this arrow's point.
    const float share = skillDataRainArrow->GetValue(skLevel_0) / skillDataRainArrow->totalArrows;
    hitBoxRainArrow->ApplyDamage(SkillAttack(0).WithMultiply(share));
    FxController::Instance().SpawnFx(impactRain, point);
    arrow->Deactive();
    PlaySfx(sfxRainImpact);
  });
}

Dots SK_Valerio_0::GetDots(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{.attacker = unit,
           .type = DamageOverTimeType::Poison,
           .duration = durationDot,
           .multiply = damageOverTime,
           .rate = 1,
           .maxStacks = 1}};
}

std::string SK_Valerio_0::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {durationDot, Rate(damageOverTime)}});
}

// The multishot.

void HeroValerio::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (isDraggedCast()) {
    // Despite its name this holds a point in the field. Multishot turns it into a direction by
    // subtracting his body centre when the shot leaves. A clicked cast leaves the last point in
    // place.
    dirMultishot = DragPoint(1);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    dirMultishot = target->BodyCenter();
  }
  fxCharge->Play();
  Face(dirMultishot);
}

void HeroValerio::Multishot() {
  fxCharge->Stop();
  fxMuzzle->Play();
  BaseBullet* bullet = PoolingController::Instance().GetBullet(prefabMultishot);
  if (bullet) {
    bullet->fxImpact = impactMultishot;
    bullet->Active(BodyCenter(), dirMultishot - BodyCenter(), this, true);
    // The bullet carries a third of the value that the description quotes: a value of 3 gives a
    // multiplier of 1.
    bullet->SetAttackData(SkillAttack(1).WithMultiply(skillDataMultishot->GetValue(skLevel_1) / kMultishotShare));
  }
  PlaySfx(sfxMultishot);
}

CrowdControls SK_Valerio_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {
      {.attacker = unit, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = kKnockBackRange}};
}

std::string SK_Valerio_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {damage}, {}});
}

// The focused shot.

void HeroValerio::ReleaseNormalAttack() {
  if (!IsFocusedShot()) return BaseHeroRanged::ReleaseNormalAttack();
  if (target) FireFocusedShot();
  BaseUnit::ReleaseNormalAttack();  // Its energy and its sound, even with no one to shoot at.
}

// Asking advances the count, so a second call in the same attack would bring the shot forward.
// With an interval of 4, three calls answer false and the fourth answers true and starts over. An
// unlearned skill leaves the count alone.
bool HeroValerio::IsFocusedShot() {
  if (skLevel_2 <= 0) return false;
  // Level 1 reads index 0. The list needs an entry for each level in use, since `at` throws past
  // its end.
  if (++countHitFocus < skillDataFocus->intervalHit.at(skLevel_2 - 1)) return false;
  countHitFocus = 0;
  return true;
}

void HeroValerio::FireFocusedShot() {
  BaseBullet* bullet = PoolingController::Instance().GetBullet(prefabBulletFocus);
  if (!bullet) return;
  bullet->fxImpact = impactAttack;
  bullet->Active(*firePoint, this, target);
  bullet->SetAttackData(GetBasicAttackData(skillDataFocus->GetValue(skLevel_2)).WithCrit(CritType::AlwaysCrit));
}

std::string SK_Valerio_2::GetDescription(int skillLevel) const {
  // Level 0 would ask for index -1, so an unlearned skill gets an empty text here.
  if (!HasIndex(intervalHit, skillLevel - 1)) return {};
  return Describe(skillLevel, {intervalHit.at(skillLevel - 1), Rate(GetValue(skillLevel))});
}

}  // namespace qm
