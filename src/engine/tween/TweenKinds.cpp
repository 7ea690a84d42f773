#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Opacity.h"

// The kinds of tween: what each changes from where it begins.
namespace qm {
namespace {

/// A dying oscillation that begins and ends at 0.
float Wobble(float progress, float halfWaves) { return std::sin(progress * halfWaves * kPi) * (1 - progress); }

}  // namespace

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

}  // namespace qm
