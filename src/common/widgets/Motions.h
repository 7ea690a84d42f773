#pragma once

#include "engine/scene/Component.h"

namespace qm {

// Endless little motions that draw the eye. Like all of the interface, they go on while the game is paused.

/// Needs a widget on its node.
class PingPongAlpha final : public Component {
 public:
  void OnFrame() override;

  float alphaMin = 0.4f;
  float alphaMax = 1;
  float flashSpeed = 1;  ///< Alpha a second.
  bool isFlashingToMin = false;
  FIELDS(alphaMin, alphaMax, flashSpeed, isFlashingToMin)
};

class PingPongScale final : public Component {
 public:
  /// Grows and shrinks back, once or for ever.
  void PlayAnimation(bool loops);
  void Normalize();
  void OnCreate() override;
  void OnFrame() override;

  bool isAutoAnimating = false;
  float scaleSpeed = 3;
  float scaleRate = 1.3f;  ///< The peak.

 private:
  enum class State { AtRest, Growing, Shrinking };

  State state = State::AtRest;
  bool isLoop = false;
  FIELDS(isAutoAnimating, scaleSpeed, scaleRate)
};

class AutoRotate final : public Component {
 public:
  void OnFrame() override;

  float speed = 100;  ///< Degrees a second.
  bool isClockwise = false;
  FIELDS(speed, isClockwise)
};

}  // namespace qm
