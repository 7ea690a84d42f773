/*
 * Moves the camera after its target and sizes its view for the mode being played. Each late frame
 * goes part of the way towards the target's padded position, clamped so that the view stays within
 * the margins. ResizeCamera picks a size, and OnResizeDone derives from it the extents that the
 * clamp uses and the four edge nodes that GetView reads, so both depend on a finished resize.
 */
#include "battle/core/map/CameraController.h"

#include <algorithm>

#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"
#include "data/GameData.h"
#include "data/profile/UserSettingData.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/enums/GameModeType.h"

namespace qm {
namespace {

/// The view is a portrait one.
constexpr float kHeightPerWidth = 16.f / 9;
constexpr float kLobbySize = 8;
constexpr float kResizeSeconds = 0.3f;

}  // namespace

REGISTER(CameraController)

void CameraController::SetTargetFollow(NodeArgument target) {
  targetTransform = target.Get();
  if (targetTransform) followingUnit = targetTransform->GetInParents<BaseUnit>();
}

bool CameraController::isMoving() const { return followingUnit && followingUnit->isMoving; }

void CameraController::OnLateFrame() { FollowTarget(); }

void CameraController::FollowTarget() {
  if (!targetTransform) return;
  const Vec2 goal = ClampPosition(targetTransform->Position() + Vec2(paddingHorizontal, paddingVertical));
  // The step is a share of the gap: a speed of 5 over 0.02 seconds covers a tenth of it. The clamp
  // keeps a long frame from overshooting the goal.
  SetPosition(Lerp(Position(), goal, Clamp01(followSpeed * Time::Delta())));
}

// With side margins at -10 and 10 and a half width of 4.5, the camera's x stays between -5.5 and
// 5.5.
Vec2 CameraController::ClampPosition(Vec2 position) const {
  // In this order, the right and the bottom margin win when the view is larger than the box.
  return {std::min(std::max(position.x, marginLeft + horzExtent), marginRight - horzExtent),
          std::max(std::min(position.y, marginTop - vertExtent), marginBottom + vertExtent)};
}

Vec2 CameraController::GetMiddlePoint() const { return {top->Position().x, right->Position().y}; }

Rect CameraController::GetView() const {
  return {{left->Position().x, bottom->Position().y}, {right->Position().x, top->Position().y}};
}

static_assert(CameraController::CAMERA_SIZE.size() == UserSettingData::kCameraTypes,
              "The settings step through every camera size.");

float CameraController::GetSizeForMode() const {
  const BaseMode& mode = CurrentMode();
  if (mode.isDualMode()) return cameraSizeDualModes;
  if (IsLobbyMode(mode.type)) return kLobbySize;
  // A saved index outside the list falls back to the nearest size.
  return CAMERA_SIZE[std::clamp(SavePart<UserSettingData>().cameraType, 0, Count(CAMERA_SIZE) - 1)];
}

void CameraController::ResizeCamera(bool isTweening) {
  targetSize = GetSizeForMode();
  if (!isTweening) return OnResizeDone();
  isResizing = true;
  // Only the picture changes during the tween. The extents and edge nodes keep the old size until
  // it completes.
  Tween::Value(this, camera->orthographicSize, targetSize, kResizeSeconds, [this](float size) {
    camera->orthographicSize = size;
  }).OnComplete(this, [this] { OnResizeDone(); });
}

void CameraController::OnResizeDone() {
  camera->orthographicSize = targetSize;
  // The size is half the view's height, so 8 gives a half width of 4.5 and a view of 9 by 16.
  horzExtent = targetSize / kHeightPerWidth;
  vertExtent = targetSize;
  top->SetLocalPosition({0, vertExtent});
  bottom->SetLocalPosition({0, -vertExtent});
  right->SetLocalPosition({horzExtent, 0});
  left->SetLocalPosition({-horzExtent, 0});
  isResizing = false;
}

void CameraController::AddShake(CameraShakeType type) { shake->AddShake(type); }

}  // namespace qm
