#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "engine/tween/Opacity.h"

namespace qm {

struct TweenState {
  bool IsRunning() const { return !isOver && target; }

  void Advance() {
    const float delta = isRealTime ? Time::RealDelta() : Time::Delta();
    if (isPaused || !IsRunning()) return;
    elapsed += delta;
    if (elapsed < delay) return;
    const float played = elapsed - delay;
    if (seconds <= 0 || (loops != Tween::kForever && played >= seconds * static_cast<float>(loops))) return Complete();
    const int round = FloorToInt(played / seconds);
    Show(round, played / seconds - static_cast<float>(round));
  }

  void Complete() {
    if (IsRunning() && loops != Tween::kForever) Show(loops - 1, 1);
    const bool hasArrived = IsRunning() && loops != Tween::kForever;
    isOver = true;
    if (hasArrived) onComplete();
  }

  void Show(int round, float progress) {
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

namespace {

class Tweens final : public System {
 public:
  static std::vector<TweenState*> Of(const Node* target) {
    std::vector<TweenState*> matches;
    for (const auto& tween : World::Get<Tweens>().all) {
      if (tween->target == target && tween->IsRunning()) matches.push_back(tween.get());
    }
    return matches;
  }

  bool RunsIn(Phase phase) const override { return phase == Phase::Tweens || phase == Phase::SceneUnloaded; }
  void Run(Phase phase) override {
    if (phase == Phase::SceneUnloaded) std::erase_if(all, [](const auto& tween) { return !tween->isRealTime; });
    if (phase != Phase::Tweens) return;
    for (size_t index = 0, count = all.size(); index < count; ++index) Advance(*all[index]);
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
  }

  std::vector<std::shared_ptr<TweenState>> all;

 private:
  static void Advance(TweenState& tween) {
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      tween.isOver = true;
      ReportError(error.what());
    }
  }
};

Routine WaitForEnd(Tween tween) {
  while (tween.IsRunning()) co_await NextFrame();
}

}  // namespace

Tween Tween::Make(NodeArgument target, float seconds, Begin begin) {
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

template <class Change>
Tween Tween::With(Change change) {
  if (const std::shared_ptr<TweenState> tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) {
  return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
  return With([=](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) {
  return With([=](TweenState& tween) {
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetRealTime(bool isRealTime) {
  return With([=](TweenState& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::OnStart(Owner owner, std::function<void()> action) {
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
  With([](TweenState& tween) { tween.isOver = true; });
}

void Tween::Complete() {
  With([](TweenState& tween) { tween.Complete(); });
}

Routine Tween::Finished() const { return WaitForEnd(*this); }

}  // namespace qm
