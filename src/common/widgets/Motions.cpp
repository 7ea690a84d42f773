/*
 * Moves alpha, scale and rotation a little each frame by real time, so speed does not depend on
 * the frame rate.
 */
#include "common/widgets/Motions.h"

#include <cmath>

#include "engine/ui/Widget.h"

namespace qm {

REGISTER(PingPongAlpha)
REGISTER(PingPongScale)
REGISTER(AutoRotate)

void PingPongAlpha::OnFrame() {
  float& alpha = Ref(Get<Widget>())->alpha;
  const float target = isFlashingToMin ? alphaMin : alphaMax;
  alpha = MoveTowards(alpha, target, flashSpeed * Time::RealDelta());
  if (alpha == target) isFlashingToMin = !isFlashingToMin;
}

void PingPongScale::PlayAnimation(bool loops) {
  Normalize();
  // Must follow `Normalize`, which sets the state to rest.
  state = State::Growing;
  isLoop = loops;
}

void PingPongScale::Normalize() {
  GetNode().SetLocalScale(1);
  state = State::AtRest;
}

void PingPongScale::OnCreate() {
  if (isAutoAnimating) PlayAnimation(true);
}

void PingPongScale::OnFrame() {
  if (state == State::AtRest) return;
  const float target = state == State::Growing ? scaleRate : 1;
  const float scale = MoveTowards(GetNode().LocalScale().x, target, scaleSpeed * Time::RealDelta());
  GetNode().SetLocalScale(scale);
  if (scale != target) return;
  // With the defaults, 1 to 1.3 at 3 a second takes about 0.1 seconds each way; without looping it
  // then rests.
  state = state == State::Growing ? State::Shrinking : isLoop ? State::Growing : State::AtRest;
}

void AutoRotate::OnFrame() {
  const float turn = (isClockwise ? -speed : speed) * Time::RealDelta();
  // Keeps the angle within one turn: 350 + 20 gives 10.
  GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + turn, 360.f));
}

}  // namespace qm
