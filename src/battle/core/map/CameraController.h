#pragma once

#include <array>

#include "battle/core/map/CameraShake.h"
#include "foundation/Singleton.h"

namespace qm {

class BaseUnit;
class Camera;

/// Follows a hero, keeps the view on the map and marks the view's edges for whoever places things by what is seen.
class CameraController final : public Singleton<CameraController> {
 public:
  /// Half the view's height for each of the player's camera settings.
  static constexpr std::array CAMERA_SIZE{6.4f, 7.2f, 8.0f};

  /// Null stops the following.
  void SetTargetFollow(NodeArgument target);
  bool isMoving() const;

  void ResizeCamera(bool isTweening);
  void SetMarginLeft(float margin) { marginLeft = margin; }
  void SetMarginRight(float margin) { marginRight = margin; }
  void SetMarginTop(float margin) { marginTop = margin; }
  void SetMarginBottom(float margin) { marginBottom = margin; }
  /// The nearest place for the camera from which it sees nothing beyond the margins.
  Vec2 ClampPosition(Vec2 position) const;
  Vec2 GetMiddlePoint() const;
  /// The box between the four markers.
  Rect GetView() const;

  void AddShake(CameraShakeType type);

  Ref<Camera> camera;
  Ref<CameraShake> shake;
  /// The middle of each edge of the view.
  Ref<Node> left, right, top, bottom;
  float cameraSizeDualModes = 9;
  float paddingHorizontal = 0;
  float paddingVertical = 0;
  float followSpeed = 20;
  FIELDS(camera, shake, left, right, top, bottom, cameraSizeDualModes, paddingHorizontal, paddingVertical, followSpeed)

  Ref<BaseUnit> followingUnit;
  Ref<Node> targetTransform;
  bool isResizing = false;

 protected:
  void OnLateFrame() override;

 private:
  void FollowTarget();
  float GetSizeForMode() const;
  void OnResizeDone();

  float targetSize = 0;
  float marginLeft = -1000, marginRight = 1000, marginTop = 1000, marginBottom = -1000;
  float horzExtent = 0, vertExtent = 0;
};

}  // namespace qm
