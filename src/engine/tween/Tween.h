#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace qm {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A change over time, and a handle to it. Dropping the handle does not stop it.
///
/// A tween belongs to its target node. It goes on while the node is hidden and ends with it; one that runs in game time
/// also ends with the scene. It starts from wherever the target is when its delay is over. The default ease is
/// out-quad.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(NodeArgument target, Vec2 position, float seconds);
  static Tween LocalMove(NodeArgument target, Vec2 position, float seconds);
  /// These change one world coordinate and leave the other free.
  static Tween MoveX(NodeArgument target, float x, float seconds);
  static Tween MoveY(NodeArgument target, float y, float seconds);
  /// Flies in `jumps` arcs of that height, at an even pace.
  static Tween Jump(NodeArgument target, Vec2 position, float seconds, float height = 1, int jumps = 1);
  static Tween Scale(NodeArgument target, Vec2 scale, float seconds);
  static Tween Scale(NodeArgument target, float scale, float seconds) { return Scale(target, Vec2(scale), seconds); }
  /// To a local rotation; 720 makes two turns.
  static Tween Rotate(NodeArgument target, float degrees, float seconds);
  /// The target needs a component with `Opacity`.
  static Tween Fade(NodeArgument target, float alpha, float seconds);
  /// Swells by that share of its scale and springs back.
  static Tween Punch(NodeArgument target, float amount, float seconds);
  /// Trembles around its local position by at most `distance`, and ends where it began.
  static Tween Shake(NodeArgument target, float distance, float seconds);
  struct ShakeStyle {
    /// Jolts in all, each smaller than the last.
    int vibrato = 10;
    /// How far, in degrees, a jolt may turn from straight back along the last one.
    float randomness = 90;
    /// Whole units only.
    bool isSnapping = false;
  };
  /// Jolts away from its local position, `distance` at first and fading out, and ends where it began.
  static Tween Shake(NodeArgument target, float distance, float seconds, ShakeStyle style);
  /// `apply` may use whatever lives as long as the target.
  static Tween Value(NodeArgument target, float from, float to, float seconds, std::function<void(float)> apply);
  /// Changes nothing: with `OnComplete`, a delay that outlasts hiding.
  static Tween Interval(NodeArgument target, float seconds);

  // All tweens of one target. Killing calls nobody back.
  static void Kill(NodeArgument target);
  static void Complete(NodeArgument target);
  static void Pause(NodeArgument target);
  static void Resume(NodeArgument target);
  /// A paused tween counts.
  static bool IsTweening(NodeArgument target);

  Tween SetEase(Ease ease);
  Tween SetDelay(float seconds);
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  Tween SetRealTime(bool isRealTime = true);
  Tween OnStart(Owner owner, std::function<void()> action);
  Tween OnUpdate(Owner owner, std::function<void()> action);
  Tween OnComplete(Owner owner, std::function<void()> action);

  bool IsRunning() const;
  void Kill();
  /// Jumps to the end and calls back. An endless loop is killed instead.
  void Complete();
  /// For routines: `co_await Tween::Move(...).Finished()`. A killed tween counts as finished.
  Routine Finished() const;

 private:
  /// Called when the delay is over; gives the function that applies the eased progress.
  using Begin = std::function<std::function<void(float)>(Node&)>;

  static Tween Make(NodeArgument target, float seconds, Begin begin);
  template <class Change>
  Tween With(Change change);

  std::weak_ptr<TweenState> state;
};

}  // namespace qm
