/*
 * Turns a unit's requests into clips, speeds and tints on its skeleton. The clip requests funnel
 * through one private method, which refuses repeats and keeps a dying body on its death clip; the
 * skeleton's events and completions travel the other way, to the unit. A pause is a time scale of
 * 0, with the earlier scale kept for the resume. Flashes, freezes and taunts share a single fill
 * colour, so whatever ends one of them has to work out which tint still applies.
 */
#include "battle/core/unit/AnimationController.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/unit/BaseUnit.h"
#include "data/GameConfig.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Prefab.h"

namespace qm {

namespace {

constexpr float kSwingShare = 0.9f;
constexpr float kFlashStrength = 0.8f;
constexpr float kFrozenTint = 0.5f;
constexpr float kTauntedTint = 0.46f;

}  // namespace

REGISTER(AnimationController)

void AnimationController::OnBind() {
  unit = Get<BaseUnit>();
  if (!unit || !skeletonAnimation) return;
  skeletonAnimation->onEvent.Connect(unit, [this](const std::string& event) { unit->OnAnimationEventExecute(event); });
  skeletonAnimation->onComplete.Connect(unit, [this](const std::string& anim) { unit->OnAnimationComplete(anim); });
}

void AnimationController::Reset() {
  // A dead unit keeps its current name, so that a further request for the death clip is refused as
  // a repeat and does not start it over.
  if (unit->isDead()) return;
  currentAnim.clear();
  unit->SetState(BattleState::None);
}

void AnimationController::ClearState() {
  currentAnim.clear();
  if (skeletonAnimation) skeletonAnimation->Clear();
}

// A second pause keeps the speed of the first, and only a paused figure resumes: otherwise a freeze over a stun would
// remember a speed of 0 and hold the figure still for good, or a resume would slow an attack begun since.
void AnimationController::Pause() {
  if (!skeletonAnimation || skeletonAnimation->TimeScale() == 0) return;
  currentAnimTimeScale = skeletonAnimation->TimeScale();
  skeletonAnimation->SetTimeScale(0);
}

void AnimationController::Resume() {
  if (!skeletonAnimation || skeletonAnimation->TimeScale() != 0) return;
  skeletonAnimation->SetTimeScale(currentAnim == animDie ? 1 : currentAnimTimeScale);
}

// Playing.

bool AnimationController::Play(const std::string& anim, bool isLoop, float timeScale) {
  // The name stays current after a one-shot clip has run out. A second attack in a row therefore
  // starts only once `Reset` or `ClearState` has cleared the name or another animation has
  // replaced it.
  if (anim.empty() || anim == currentAnim || !skeletonAnimation) return false;
  if (unit->state == BattleState::Die && anim != animDie) return false;  // Only its end takes the body off the field.
  currentAnim = anim;
  skeletonAnimation->Play(anim, isLoop, timeScale);
  // Starting a clip sets a new time scale, which would set a frozen figure moving. Pausing again
  // holds it and remembers this clip's scale for the thaw.
  if (unit->crowdController && unit->crowdController->isFrozen()) Pause();
  return true;
}

void AnimationController::PlayAnim(const std::string& anim, bool isLoop, float timeScale) {
  Play(anim, isLoop, std::max(timeScale, 1.f));
}

// The scale is taken as given, so unlike in `PlayAnim` a skill may run slower than drawn. An index
// outside 0 to 3 yields an empty name, which `Play` refuses.
void AnimationController::PlayAnimSkill(int index, bool isLoop, float timeScale) {
  Play(AnimSkill(index), isLoop, timeScale);
}

const std::string& AnimationController::AnimSkill(int index) const {
  // Static because the method returns a reference, which must outlive the call for a bad index
  // too.
  static const std::string kNone;
  const std::string* const names[] = {&animSkill_0, &animSkill_1, &animSkill_2, &animSkill_3};
  return index >= 0 && index < std::ssize(names) ? *names[index] : kNone;
}

void AnimationController::PlayAnimIdle() { Play(animIdle, true, 1); }

void AnimationController::PlayAnimMove() {
  if (unit->isEnableMove()) Play(animMove, true, unit->stats.moveSpeed / MOVEMENT_SPEED_DEFAULT);
}

void AnimationController::SetTimeScaleAnimMoveBySpeed() {
  // The test for an empty `animMove` matters because an empty `currentAnim` would match it. `Play`
  // makes a name current only when there is a skeleton, so none is checked for here.
  if (unit->stats.moveSpeed == currentMoveSpeed || animMove.empty() || currentAnim != animMove) return;
  currentMoveSpeed = unit->stats.moveSpeed;
  skeletonAnimation->SetTimeScale(currentMoveSpeed / MOVEMENT_SPEED_DEFAULT);
}

void AnimationController::PlayAnimAttack() {
  if (!skeletonAnimation || animAttack.empty()) return;
  // A clip of 1.2 s at 1.5 attacks per second plays at 1.2 * 1.5 / 0.9 = 2, and so lasts 0.6 s of
  // the 0.667 s between attacks.
  Play(animAttack, false, skeletonAnimation->ClipLength(animAttack) * unit->stats.attackPerSecond / kSwingShare);
}

void AnimationController::PlayAnimDie() {
  // Lifts an earlier pause first; `Play` pauses again if the crowd controller still reports a
  // freeze.
  Resume();
  Play(animDie, false, 1);
}

void AnimationController::PlayAnimKnockDown() { Play(animKnockDown, false, 1); }
void AnimationController::PlayAnimKnockUp() { Play(animKnockUp, false, 1); }

// Without a clip the callback runs at once, so the caller is not left waiting for an animation
// that cannot come. In the state `Die` the clip is refused, and the callback is dropped with it.
void AnimationController::PlayAnimGetUp(Callback<> getUpCallback) {
  if (!skeletonAnimation || animGetUp.empty()) return getUpCallback();
  // Already getting up: the first request's callback ends it.
  if (!Play(animGetUp, false, 1)) return;
  Delay(skeletonAnimation->ClipLength(animGetUp), std::move(getUpCallback));
}

void AnimationController::PlayAnimVictory() { Play(currentAnim == animVictory ? animIdle : animVictory, true, 1); }

// Looks.

void AnimationController::SetFacingRight(bool isRight) {
  if (skeletonAnimation) skeletonAnimation->SetFacingRight(isRight);
}

void AnimationController::ActiveMeshRenderer(bool isOn) {
  if (skeletonAnimation) skeletonAnimation->SetVisible(isOn);
}

void AnimationController::UpdateSortingOrder() {
  if (!unit->crowdController->isKnockedUp()) GetNode().SetDepth(Position().y);
}

bool AnimationController::isDisableFlashing() const {
  return unit->isDead() || isFlashingColor || unit->state == BattleState::Skill || unit->crowdController->isTaunted();
}

void AnimationController::FlashColor(Color color) {
  if (isDisableFlashing() || !IsActive()) return;
  isFlashingColor = true;
  StartUnlessRunning(flashRoutine, FlashRoutine(color));
}

// The fill climbs from 0 towards 0.8, passing 0.4 after 0.05 s, and then gives way to the tint of
// any freeze or taunt that still holds.
Routine AnimationController::FlashRoutine(Color color) {
  for (float timer = 0; timer < TIME_FLASH; timer += Time::Delta()) {
    SetColorMaterial(color, timer / TIME_FLASH * kFlashStrength);
    co_await NextFrame();
  }
  ResetColorByCC();
}

void AnimationController::SetColorMaterial(Color color, float amount) {
  if (skeletonAnimation) skeletonAnimation->SetFill(color, amount);
}

void AnimationController::SetDefaultColor() {
  isFlashingColor = false;
  SetColorMaterial(Color::White(), 0);
  if (skeletonAnimation) skeletonAnimation->SetAlpha(1);
}

void AnimationController::ResetColorByCC() {
  // A freeze outranks a taunt when both hold.
  if (unit->crowdController->isFrozen()) {
    SetColorMaterial(GameConfig::Instance().colorBlue, kFrozenTint);
  } else if (unit->crowdController->isTaunted()) {
    SetColorMaterial(GameConfig::Instance().colorTaunted, kTauntedTint);
  } else {
    SetDefaultColor();
  }
}

void AnimationController::Freeze(bool isOn) {
  SetDefaultColor();
  if (isOn) {
    Pause();
    SetColorMaterial(GameConfig::Instance().colorBlue, kFrozenTint);
  } else {
    Resume();
    // This asks the crowd controller, so the freeze must already have ended there, or the blue
    // comes straight back. A taunt that outlasted the freeze gets its tint again.
    ResetColorByCC();
  }
}

}  // namespace qm
