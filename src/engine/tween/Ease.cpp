/*
 * Bends a tween's progress along a curve. A table holds the In form of each family, and the Out
 * and InOut forms are mirrored from it, so the table must keep the order of the enum.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace qm {
namespace {

float BounceOut(float t) {
  const auto arc = [t](float middle, float floor) {
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "In" form of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
  // The ends are settled here, as not every family meets them: the exponential one gives about
  // 0.001 at 0.
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  // OutCubic is 8: (8 - 1) / 3 = 2 picks the cubic, and 7 % 3 = 1 the Out form.
  const auto in = kFamilies[(ToInt(ease) - 1) / 3];
  switch ((ToInt(ease) - 1) % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace qm
