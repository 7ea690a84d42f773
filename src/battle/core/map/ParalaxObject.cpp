/*
 * Moves two sets of layers the way the camera steps and wraps them within a band. Nothing moves
 * until a delay has stored the camera's first position, nor while the camera rests.
 */
#include "battle/core/map/ParalaxObject.h"

#include <cmath>

#include "battle/core/map/CameraController.h"
#include "battle/core/unit/BaseUnit.h"

namespace qm {
namespace {

/// Time for the camera to find its first target.
constexpr float kSettleSeconds = 0.5f;
constexpr float kLeastCameraStep = 0.02f;

}  // namespace

REGISTER(ParalaxObject)

void ParalaxObject::OnCreate() {
  if (nearObjects.empty() && farObjects.empty()) return SetEnabled(false);
  Delay(kSettleSeconds, [this] { lastCameraX = CameraController::Instance().Position().x; });
}

void ParalaxObject::OnFrame() {
  if (!lastCameraX) return;
  const CameraController& camera = CameraController::Instance();
  const float step = camera.Position().x - *lastCameraX;
  // A step too small leaves the stored position alone, so slow steps add up: two of 0.015 make
  // 0.03, which passes.
  if (std::abs(step) <= kLeastCameraStep || !camera.isMoving()) return;
  lastCameraX = camera.Position().x;

  // The step gives only the sign; a moveSpeed of 10 over a divisor of 5 drifts near layers at 2
  // units per second.
  const float nearSpeed = std::copysign(camera.followingUnit->stats.moveSpeed / multiplySpeed, step);
  Drift(nearObjects, nearSpeed * Time::Delta());
  Drift(farObjects, nearSpeed / 2 * Time::Delta());
}

void ParalaxObject::Drift(const std::vector<Ref<Node>>& layers, float distance) const {
  const float left = endPoint->Position().x;
  const float right = startPoint->Position().x;
  for (Node* layer : layers) {
    // The overshoot is carried over, which keeps the tiles of a layer joined.
    Vec2 position = layer->Position() + Vec2(distance, 0);
    if (position.x < left) position.x += right - left;
    if (position.x > right) position.x -= right - left;
    layer->SetPosition(position);
  }
}

}  // namespace qm
