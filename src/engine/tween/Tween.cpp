/*
 * Keeps the tweens under way in one list, which owns their states, and advances them once a frame.
 * Handles hold weak pointers, so they lose a tween once it leaves the list. The calls on a target
 * act on its running tweens at once, but an ended one is dropped only after the next pass.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Opacity.h"
#include "engine/tween/TweenState.h"

namespace qm {
namespace {

class Tweens final : public System {
 public:
  // The matches are gathered before one is touched, as completing a tween runs callbacks that may
  // add to the list. Its growth moves the shared pointers, not the states, so these pointers hold.
  static std::vector<TweenState*> Of(const Node* target) {
    std::vector<TweenState*> matches;
    for (const auto& tween : World::Get<Tweens>().all) {
      if (tween->target == target && tween->IsRunning()) matches.push_back(tween.get());
    }
    return matches;
  }

  bool RunsIn(Phase phase) const override { return phase == Phase::Tweens || phase == Phase::SceneUnloaded; }
  void Run(Phase phase) override {
    if (phase == Phase::SceneUnloaded) Drop([](const TweenState& tween) { return !tween.isRealTime; });
    if (phase != Phase::Tweens) return;
    // The count is taken first, so a tween that a callback adds waits for the next frame. Indices,
    // unlike iterators, survive the list's growth.
    for (size_t index = 0, count = all.size(); index < count; ++index) Advance(*all[index]);
    Drop([](const TweenState& tween) { return !tween.IsRunning(); });
  }

  std::vector<std::shared_ptr<TweenState>> all;

 private:
  /// Keeps the others in their order. A plain loop, as the standard one compiles much more for the same result.
  void Drop(bool (*isDropped)(const TweenState&)) {
    size_t kept = 0;
    for (size_t index = 0; index < all.size(); ++index) {
      if (isDropped(*all[index])) continue;
      if (kept != index) all[kept] = std::move(all[index]);
      ++kept;
    }
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(kept), all.end());
  }

  static void Advance(TweenState& tween) {
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      // Ended, so that it does not throw again in the next frame; the others still advance.
      tween.isOver = true;
      ReportError(error.what());
    }
  }
};

// Takes the handle by value, since the routine outlives the call that starts it.
Routine WaitForEnd(Tween tween) {
  while (tween.IsRunning()) co_await NextFrame();
}

}  // namespace

Tween Tween::Make(NodeArgument target, float seconds, Begin begin) {
  // Only the default: SetRealTime can still change it.
  const Opacity* opacity = target->Get<Opacity>();
  Tween tween;
  tween.state = World::Get<Tweens>().all.emplace_back(
      std::make_shared<TweenState>(target.Get(), seconds, std::move(begin), opacity && opacity->TweensInRealTime()));
  return tween;
}

void Tween::Kill(NodeArgument target) {
  for (TweenState* tween : Tweens::Of(target.Get())) tween->isOver = true;
}

void Tween::Complete(NodeArgument target) {
  for (TweenState* tween : Tweens::Of(target.Get())) tween->Complete();
}

void Tween::Pause(NodeArgument target) {
  for (TweenState* tween : Tweens::Of(target.Get())) tween->isPaused = true;
}

void Tween::Resume(NodeArgument target) {
  for (TweenState* tween : Tweens::Of(target.Get())) tween->isPaused = false;
}

bool Tween::IsTweening(NodeArgument target) { return !Tweens::Of(target.Get()).empty(); }

Routine Tween::Finished() const { return WaitForEnd(*this); }

}  // namespace qm
