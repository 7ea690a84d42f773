#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace qm {

NAMED_ENUM(CameraShakeType, None, Light, Medium, Heavy);

/// Shakes its node about its place. A new shake replaces the one in progress, even a stronger one.
class CameraShake final : public Component {
 public:
  void AddShake(CameraShakeType type);
  void AddShake(float amount, float duration);

  float decreaseFactor = 1;
  FIELDS(decreaseFactor)

  float shakeDuration = 0;
  float shakeAmount = 0.7f;

 protected:
  void OnShow() override;
  void OnFrame() override;

 private:
  Vec2 originalPos{0, 0};
  RandomSource jitter;
};

}  // namespace qm
