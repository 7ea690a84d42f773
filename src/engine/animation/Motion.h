#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace qm {

struct XmlElement;

/// How far a bone is from rest.
struct BonePose {
  /// In hundredths of the figure's height.
  Vec2 offset{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
  float opacity = 1;

  static BonePose Mix(const BonePose& from, const BonePose& to, float t);
};

/// A movement as it is written, for no figure in particular. See docs/figures.md.
struct Motion {
  /// What a pose asks of a bone, or of a group of bones.
  struct Move {
    /// Reads a text such as "r-12 x4 sy0.9" over what the move asks already.
    void Read(std::string_view text, const XmlElement& element);

    std::string bone;
    BonePose pose;
    /// The direction to point in, whichever way the bone was drawn.
    std::optional<float> aim;
    /// At 1 the joint has come round to the front of the body.
    float forward = 0;
  };

  struct Pose {
    /// A fraction of the length. A pose without one is held throughout.
    std::optional<float> at;
    Ease ease = Ease::InOutSine;
    bool isBeat = false;
    bool smears = false;
    float limp = 0;
    /// Of two for one bone, the later holds.
    std::vector<Move> moves;
  };

  struct Wave {
    static Wave Read(const XmlElement& element);

    std::string bone;
    /// Its scale is the change of scale.
    BonePose amplitude;
    float cycles = 1;
    float phase = 0;
    /// Swings to one side only, twice a cycle, like a ball.
    bool bounces = false;
  };

  /// A number as a motion's file writes it; anything else fails with `element`.
  static float ReadNumber(std::string_view text, const XmlElement& element);
  /// Adds the `<pose>` and `<wave>` children of `element`.
  void ReadChildren(const XmlElement& element);
  /// Takes the length of `adopted`, and its poses if it has none of its own, and swings with its waves as well as its
  /// own.
  void Adopt(const Motion& adopted);
  /// The fractions of the length at which blows land.
  std::vector<float> Beats() const;

  float length = 1;
  std::vector<Pose> poses;
  std::vector<Wave> waves;
};

}  // namespace qm
