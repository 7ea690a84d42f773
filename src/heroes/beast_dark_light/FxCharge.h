#pragma once

#include "engine/scene/Component.h"

namespace qm {

class ParticleEffect;

/// The bow wave and the dust of a charging hero. Its up axis is the way ahead.
class FxCharge final : public Component {
 public:
  void OnBind() override;

  void Move(Vec2 endPoint, float duration);
  void Deactive();

 private:
  Vec2 smokeOriginalPos{0, 0};

  Ref<ParticleEffect> charge;
  Ref<ParticleEffect> smoke;
  FIELDS(charge, smoke)
};

}  // namespace qm
