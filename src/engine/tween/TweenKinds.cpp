/*
 * Builds the tweens that carry a node or a value to a goal. Each hands Make a function that runs
 * when the delay is over, reads the starting value if it needs one, and returns the function that
 * applies each eased progress. An ease that overshoots takes the progress outside 0 to 1, and the
 * value past its ends.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/tween/Opacity.h"

// The kinds of tween: what each changes from where it begins.
namespace qm {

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
    // Only x is remembered. The y is read anew at each step, so a MoveY can run on the same node
    // meanwhile.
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
      // Runs from 0 to 1 in each jump, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2 jumps, t
      // = 0.25 gives arc 0.5 and the full height; t = 1 gives arc 0, so the node lands on its
      // goal.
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
    // Degrees are blended as plain numbers, with no search for the shorter way: from 350 to 10 it
    // turns back by 340.
    return [&node, degrees, from = node.LocalRotation()](float t) { node.SetLocalRotation(Lerp(from, degrees, t)); };
  });
}

Tween Tween::Fade(NodeArgument target, float alpha, float seconds) {
  Opacity* opacity = target->Get<Opacity>();
  // Thrown here, the error reaches the caller; thrown once the tween begins, it would only be
  // reported.
  if (!opacity) throw std::logic_error(target->Path() + " has nothing to fade.");
  return Make(target, seconds, [opacity, alpha](Node&) {
    return [opacity, alpha, from = opacity->Alpha()](float t) { opacity->SetAlpha(Lerp(from, alpha, t)); };
  });
}

Tween Tween::Value(NodeArgument target, float from, float to, float seconds, std::function<void(float)> apply) {
  // The goal itself is passed at the end, free of any rounding in Lerp.
  return Make(target, seconds, [=](Node&) { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Interval(NodeArgument target, float seconds) {
  return Value(target, 0, 1, seconds, [](float) {});
}

}  // namespace qm
