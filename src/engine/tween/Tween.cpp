#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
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

/// A dying oscillation that begins and ends at 0.
float Wobble(float progress, float halfWaves) { return std::sin(progress * halfWaves * kPi) * (1 - progress); }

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

Tween Tween::Move(NodeArgument target, Vec2 position, float seconds) {
  return Make(target, seconds, [position](Node& node) {
    return [&node, position, from = node.Position()](float t) { node.SetPosition(Lerp(from, position, t)); };
  });
}

Tween Tween::LocalMove(NodeArgument target, Vec2 position, float seconds) {
  return Make(target, seconds, [position](Node& node) {
    return [&node, position, from = node.LocalPosition()](float t) { node.SetLocalPosition(Lerp(from, position, t)); };
  });
}

Tween Tween::MoveX(NodeArgument target, float x, float seconds) {
  return Make(target, seconds, [x](Node& node) {
    return [&node, x, from = node.Position().x](float t) { node.SetPosition({Lerp(from, x, t), node.Position().y}); };
  });
}

Tween Tween::MoveY(NodeArgument target, float y, float seconds) {
  return Make(target, seconds, [y](Node& node) {
    return [&node, y, from = node.Position().y](float t) { node.SetPosition({node.Position().x, Lerp(from, y, t)}); };
  });
}

Tween Tween::Jump(NodeArgument target, Vec2 position, float seconds, float height, int jumps) {
  const auto begin = [=](Node& node) {
    return [=, &node, from = node.Position()](float t) {
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
      node.SetPosition(Lerp(from, position, t) + Vec2(0, 4 * height * arc * (1 - arc)));
    };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Scale(NodeArgument target, Vec2 scale, float seconds) {
  return Make(target, seconds, [scale](Node& node) {
    return [&node, scale, from = node.LocalScale()](float t) { node.SetLocalScale(Lerp(from, scale, t)); };
  });
}

Tween Tween::Rotate(NodeArgument target, float degrees, float seconds) {
  return Make(target, seconds, [degrees](Node& node) {
    return [&node, degrees, from = node.LocalRotation()](float t) { node.SetLocalRotation(Lerp(from, degrees, t)); };
  });
}

Tween Tween::Fade(NodeArgument target, float alpha, float seconds) {
  Opacity* opacity = target->Get<Opacity>();
  if (!opacity) throw std::logic_error(target->Path() + " has nothing to fade.");
  return Make(target, seconds, [opacity, alpha](Node&) {
    return [opacity, alpha, from = opacity->Alpha()](float t) { opacity->SetAlpha(Lerp(from, alpha, t)); };
  });
}

Tween Tween::Punch(NodeArgument target, float amount, float seconds) {
  const auto begin = [amount](Node& node) {
    return
        [&node, amount, rest = node.LocalScale()](float t) { node.SetLocalScale(rest * (1 + amount * Wobble(t, 3))); };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Shake(NodeArgument target, float distance, float seconds) {
  const auto begin = [distance, seconds](Node& node) {
    return [=, &node, rest = node.LocalPosition()](float t) {
      node.SetLocalPosition(rest + Vec2(Wobble(t, 31 * seconds), Wobble(t, 23 * seconds)) * distance);
    };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Shake(NodeArgument target, float distance, float seconds, ShakeStyle style) {
  static RandomSource jolts;  // Only seen, so it leaves the rules' numbers alone.
  std::vector<Vec2> path{Vec2()};
  float degrees = jolts.Range(0.f, 360.f);
  for (int jolt = 0; jolt < style.vibrato; ++jolt) {
    const float size = distance * (1 - static_cast<float>(jolt) / static_cast<float>(style.vibrato));
    const float radians = degrees * kRadiansPerDegree;
    path.push_back(Vec2(std::cos(radians), std::sin(radians)) * size);
    degrees += 180 + jolts.Range(-style.randomness, style.randomness);
  }
  path.push_back(Vec2());
  const auto begin = [path, style](Node& node) {
    return [&node, path, style, rest = node.LocalPosition()](float t) {
      const float along = t * static_cast<float>(path.size() - 1);
      const int leg = std::min(static_cast<int>(along), static_cast<int>(path.size()) - 2);
      Vec2 offset = Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
      if (style.isSnapping) offset = Vec2(std::round(offset.x), std::round(offset.y));
      node.SetLocalPosition(rest + offset);
    };
  };
  return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Value(NodeArgument target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Make(target, seconds, [=](Node&) { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Interval(NodeArgument target, float seconds) {
  return Value(target, 0, 1, seconds, [](float) {});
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
