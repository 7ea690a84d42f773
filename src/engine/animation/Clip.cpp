/*
 * Works out a figure's pose at a moment of a clip by mixing two neighbouring keys and adding the
 * waves on top, and finds when the weapon was swinging.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace qm {

// `time` is in whatever unit `cycles` counts by: `Sample` passes the share of the clip,
// `Figure::Enliven` passes seconds.
void BoneWave::AddTo(FigurePose& pose, float time, float strength) const {
  const float swing = std::sin(2 * kPi * (time * wave.cycles + wave.phase));
  const float amount = strength * (wave.bounces ? std::abs(swing) : swing);
  BonePose& moved = pose.bones[bone];
  moved.offset += wave.amplitude.offset * amount;
  moved.turn += wave.amplitude.turn * amount;
  moved.scale += wave.amplitude.scale * amount;
}

FigurePose Clip::Sample(float seconds) const {
  // Searches the inner keys only, so `to` falls back to the last key and `from` always exists.
  // This needs two keys.
  const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.time >= seconds; });
  const auto from = to - 1;
  const float t = Evaluate(to->ease, InverseLerp(from->time, to->time, seconds));

  FigurePose pose;
  pose.limp = Lerp(from->limp, to->limp, t);
  for (size_t bone = 0; bone < to->bones.size(); ++bone) {
    pose.bones[bone] = BonePose::Mix(from->bones[bone], to->bones[bone], t);
  }
  for (const BoneWave& wave : waves) wave.AddTo(pose, seconds / length);
  return pose;
}

std::optional<Clip::Span> Clip::Swing(float seconds, float reach) const {
  std::optional<Span> swing;
  for (size_t index = 1; index < keys.size(); ++index) {
    // `smears` belongs to the stretch that leads up to its key.
    const Span part{std::max(keys[index - 1].time, seconds - reach), std::min(keys[index].time, seconds)};
    if (keys[index].smears && part.begin < part.end) swing = Span{swing ? swing->begin : part.begin, part.end};
  }
  return swing;
}

}  // namespace qm
