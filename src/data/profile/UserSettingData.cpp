/*
 * Keeps the player's battle settings: each change sets the flag that marks the save as changed,
 * and validation withdraws double speed from a save that has not reached its stage.
 */
#include "data/profile/UserSettingData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "foundation/DebugCustom.h"

namespace qm {

REGISTER_SAVE_PART(UserSettingData, 110, "settings", "key_user_settings", "load_settings_error",
                   Localizable("Settings"))

void UserSettingData::ValidateData() {
  const int stageId = CampaignUtils::GetCurrentStageId();
  if (!speedX2 || stageId >= CampaignUtils::STAGE_UNLOCK_SPEED_X2) return;
  ToggleSpeedX2(false);
  DebugCustom::Log("campaign={0}, speedX2={1}", stageId, speedX2);
}

void UserSettingData::ChangeCameraType() {
  // The clamp comes first so that a bad saved value still lands in range: 2 wraps to 0, and 7
  // becomes 2, then 0.
  cameraType = (std::clamp(cameraType, 0, kCameraTypes - 1) + 1) % kCameraTypes;
  isDataChanged = true;
}

void UserSettingData::ToggleDynamicJoystick(bool isOn) {
  dynamicJoystick = isOn;
  isDataChanged = true;
}

void UserSettingData::ToggleAutoSkill(bool isOn) {
  autoSkill = isOn;
  isDataChanged = true;
}

void UserSettingData::ToggleSpeedX2(bool isOn) {
  speedX2 = isOn;
  isDataChanged = true;
}

}  // namespace qm
