#include "data/GameData.h"

#include "data/GameConfig.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Time.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/LSettings.h"

namespace qm {
namespace {

constexpr int kFirstBackupStage = 201;
constexpr int kFirstBackupLevel = 2;
constexpr double kSecondsBetweenChecks = 30;

}  // namespace

std::shared_ptr<UserData> GameData::NewSave() { return std::make_shared<UserData>(); }

void GameData::SaveDataToServer(bool forceSave) {
  if (CanBackUp() && (forceSave || IsBackupDue())) RequestSaveData();
}

bool GameData::CanBackUp() {
  if (LSettings::isOpening || AccountLink::IsUnderWay()) return false;
  return DBService::Instance().isLoggedIn() && !isRequestingSaveData && MasterInfo::isFetchedConfig() &&
         GameConfig::Instance().version >= MasterInfo::SAVE_DATA_VERSION &&
         CampaignUtils::GetCurrentStageId() >= kFirstBackupStage &&
         PlayerProfile::GetAccountLevel() >= kFirstBackupLevel;
}

bool GameData::IsBackupDue() {
  if (Time::RealNow() - lastTimeCheckSave < kSecondsBetweenChecks) return false;
  lastTimeCheckSave = Time::RealNow();
  const TimeSpan age = TimeManager::GetTimeNow() - Extensions::ToDateTime(PlayerProfile::GetLastTimeBackUp());
  return age.TotalSeconds() >= intervalBackup;
}

void GameData::RequestSaveData(Callback<bool> callback) {
  isRequestingSaveData = true;
  const auto done = [callback = std::move(callback)](bool success) {
    if (success) {
      PlayerProfile::SaveTimeBackUpData();
      PlayerProfile::SaveDataToServer();
    }
    callback(success);
    isRequestingSaveData = false;
  };
  DBService::Instance().SaveUserData({Owner::Forever(), done});
}

}  // namespace qm
