/*
 * Changes and questions a tween through its handle. The setters go through With, which locks the
 * weak pointer, applies the change at once and returns a copy of the handle, so that calls can be
 * chained.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/tween/TweenState.h"

// What a tween's handle sets and asks of the tween that it refers to, which does nothing once that tween is gone.
namespace qm {

template <class Change>
Tween Tween::With(Change change) {
  if (const std::shared_ptr<TweenState> tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) {
  return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
  // Compared with all the time elapsed, so it counts from the tween's first advance and not from
  // this call.
  return With([=](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) {
  return With([=](TweenState& tween) {
    // A negative count means for ever. 0 becomes 1, since the last round shown is loops - 1.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetRealTime(bool isRealTime) {
  return With([=](TweenState& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::OnStart(Owner owner, std::function<void()> action) {
  // Capturing by reference is enough, as With runs this before it returns. A second call replaces
  // the first action.
  return With([&](TweenState& tween) { tween.onStart = {owner, std::move(action)}; });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) {
  return With([&](TweenState& tween) { tween.onUpdate = {owner, std::move(action)}; });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) {
  return With([&](TweenState& tween) { tween.onComplete = {owner, std::move(action)}; });
}

bool Tween::IsRunning() const {
  const std::shared_ptr<TweenState> tween = state.lock();
  return tween && tween->IsRunning();
}

void Tween::Kill() {
  // Only marks the tween, so onComplete is not called.
  With([](TweenState& tween) { tween.isOver = true; });
}

void Tween::Complete() {
  With([](TweenState& tween) { tween.Complete(); });
}

}  // namespace qm
