#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/Playhead.h"

namespace qm {

class Figure;

inline constexpr int kMaxBones = 40;

/// All bones of a figure at one moment, in the order of `Figure::Bones`.
struct FigurePose {
  std::array<BonePose, kMaxBones> bones;
  /// At 1 the figure lies still on the ground with its eyes shut.
  float limp = 0;
};

/// A swing of one bone of a figure.
struct BoneWave {
  /// Adds one for each bone of the figure that `wave` names.
  static void Fit(const Motion::Wave& wave, const Figure& figure, std::vector<BoneWave>& waves);
  void AddTo(FigurePose& pose, float time, float strength = 1) const;

  int bone = 0;
  Motion::Wave wave;
};

/// A motion fitted to the bones of one figure.
class Clip : public Timeline {
 public:
  /// In seconds.
  struct Span {
    float begin, end;
  };

  Clip(Timeline timeline, const Motion& motion, const Figure& figure);

  FigurePose Sample(float seconds) const;
  /// The part of the last `reach` seconds during which the weapon was swung.
  std::optional<Span> Swing(float seconds, float reach) const;

 private:
  struct Key {
    float time = 0;
    Ease ease = Ease::InOutSine;
    bool smears = false;
    float limp = 0;
    std::vector<BonePose> bones;
  };

  void AddRestingEnds(const Figure& figure);

  /// The first lies at 0 and the last at the end.
  std::vector<Key> keys;
  std::vector<BoneWave> waves;
};

}  // namespace qm
