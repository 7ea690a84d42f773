/*
 * Holds the battle settings that are saved with the player.
 */
#pragma once

#include "data/BaseUserData.h"

namespace qm {

class UserSettingData final : public BaseUserData {
 public:
  /// The zoom steps of the battle camera.
  static constexpr int kCameraTypes = 3;

  // From 0 to `kCameraTypes` - 1; stepping past the end returns to 0.
  int cameraType = 0;
  bool dynamicJoystick = false;
  bool autoSkill = false;
  bool speedX2 = false;
  FIELDS(cameraType, dynamicJoystick, autoSkill, speedX2)

  void ValidateData() override;

  void ChangeCameraType();
  void ToggleDynamicJoystick(bool isOn);
  void ToggleAutoSkill(bool isOn);
  void ToggleSpeedX2(bool isOn);
};

}  // namespace qm
