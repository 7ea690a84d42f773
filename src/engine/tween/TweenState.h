/*
 * Takes one tween from its delay through its rounds to its end. Advance turns the time elapsed
 * into a round and the progress within it, Show eases and applies that, and Complete shows the end
 * of the last round before calling back. Callbacks may end the tween, so IsRunning is asked again
 * after them.
 */
#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace qm {

/// What a `Tween` refers to: one change under way on its target, as the tweens' system advances it each frame.
struct TweenState {
  bool IsRunning() const { return !isOver && target; }

  void Advance() {
    const float delta = isRealTime ? Time::RealDelta() : Time::Delta();
    if (isPaused || !IsRunning()) return;
    elapsed += delta;
    if (elapsed < delay) return;
    const float played = elapsed - delay;
    // A length of 0 must end here, before the divisions below.
    if (seconds <= 0 || (loops != Tween::kForever && played >= seconds * static_cast<float>(loops))) return Complete();
    // With 2 seconds a round, 5 seconds played give round 2 and progress 0.5.
    const int round = FloorToInt(played / seconds);
    Show(round, played / seconds - static_cast<float>(round));
  }

  void Complete() {
    if (IsRunning() && loops != Tween::kForever) Show(loops - 1, 1);
    const bool hasArrived = IsRunning() && loops != Tween::kForever;
    // Set before the callback, so that completing the tween again from there does nothing.
    isOver = true;
    if (hasArrived) onComplete();
  }

  void Show(int round, float progress) {
    // The first Show begins the tween, even when Complete cuts the delay short.
    if (!apply) {
      apply = begin(*target);
      onStart();
      if (!IsRunning()) return;
    }
    const bool isGoingBack = loopType == LoopType::Yoyo && round % 2 == 1;
    apply(Evaluate(ease, isGoingBack ? 1 - progress : progress));
    onUpdate();
  }

  Ref<Node> target;
  float seconds = 0;
  std::function<std::function<void(float)>(Node&)> begin;
  bool isRealTime = false;
  std::function<void(float)> apply;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;
  float elapsed = 0;
  bool isPaused = false;
  bool isOver = false;
};

}  // namespace qm
