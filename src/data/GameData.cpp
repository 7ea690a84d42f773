/*
 * Writes the save to disk and decides when to back it up online. `SaveDataToServer` asks
 * `CanBackUp`, then, unless forced, `IsBackupDue`, and only then sends a request, whose flag
 * blocks another from that path until the reply has been handled.
 */
#include "data/GameData.h"

#include <algorithm>
#include <vector>

#include "data/GameConfig.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Time.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "platform/Preferences.h"
#include "platform/Service.h"

namespace qm {
namespace {

constexpr int kFirstBackupStage = 201;
constexpr int kFirstBackupLevel = 2;
constexpr double kSecondsBetweenChecks = 30;

std::vector<bool (*)()>& BackupHolds() {
  // Created on first use, so a hold can be registered from a static initializer.
  static std::vector<bool (*)()> holds;
  return holds;
}

}  // namespace

std::shared_ptr<UserData> GameData::NewSave() { return std::make_shared<UserData>(); }

void GameData::SaveDataToServer(bool forceSave) {
  // `CanBackUp` goes first because `IsBackupDue` uses up the 30-second window, which a held backup
  // should leave open.
  if (CanBackUp() && (forceSave || IsBackupDue())) RequestSaveData();
}

bool GameData::HoldBackupsWhile(bool (*isHeld)()) {
  BackupHolds().push_back(isHeld);
  return true;
}

bool GameData::WriteSave() {
  // Must precede `Flush`, which writes out what the preferences hold by then.
  userData->Save(true);
  return Service<Preferences>().Flush();
}

bool GameData::CanBackUp() {
  if (std::ranges::any_of(BackupHolds(), [](auto isHeld) { return isHeld(); })) return false;
  return DBService::Instance().isLoggedIn() && !isRequestingSaveData && MasterInfo::isFetchedConfig() &&
         GameConfig::Instance().version >= MasterInfo::SAVE_DATA_VERSION &&
         CampaignUtils::GetCurrentStageId() >= kFirstBackupStage &&
         PlayerProfile::GetAccountLevel() >= kFirstBackupLevel;
}

bool GameData::IsBackupDue() {
  if (Time::RealNow() - lastTimeCheckSave < kSecondsBetweenChecks) return false;
  // Stamped before the age is known, so a backup that is not yet due also waits 30 seconds for its
  // next check.
  lastTimeCheckSave = Time::RealNow();
  const TimeSpan age = TimeManager::GetTimeNow() - Extensions::ToDateTime(PlayerProfile::GetLastTimeBackUp());
  return age.TotalSeconds() >= intervalBackup;
}

void GameData::RequestSaveData(Callback<bool> callback) {
  isRequestingSaveData = true;
  const auto done = [callback = std::move(callback)](bool success) {
    // A failed request records no backup time, so it does not count as a backup.
    if (success) {
      PlayerProfile::SaveTimeBackUpData();
      PlayerProfile::SaveDataToServer();
    }
    callback(success);
    // Cleared after the callback, so a `SaveDataToServer` call made directly inside the callback
    // sends nothing.
    isRequestingSaveData = false;
  };
  DBService::Instance().SaveUserData({Owner::Forever(), done});
}

}  // namespace qm
