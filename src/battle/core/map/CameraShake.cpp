#include "battle/core/map/CameraShake.h"

namespace qm {

REGISTER(CameraShake)

void CameraShake::AddShake(CameraShakeType type) {
  switch (type) {
    case CameraShakeType::None: return;
    case CameraShakeType::Light: return AddShake(0.06f, 0.15f);
    case CameraShakeType::Medium: return AddShake(0.1f, 0.2f);
    case CameraShakeType::Heavy: return AddShake(0.3f, 0.3f);
  }
}

void CameraShake::AddShake(float amount, float duration) {
  shakeAmount = amount;
  shakeDuration = duration;
}

void CameraShake::OnShow() { originalPos = GetNode().LocalPosition(); }

void CameraShake::OnFrame() {
  // While time stands still the shake would never run out, so it holds its place.
  if (Time::Delta() == 0) return;
  const Vec2 offset = shakeDuration > 0 ? jitter.InsideUnitSphere() * shakeAmount : Vec2(0);
  GetNode().SetLocalPosition(originalPos + offset);
  shakeDuration = std::max(0.f, shakeDuration - Time::Delta() * decreaseFactor);
}

}  // namespace qm
