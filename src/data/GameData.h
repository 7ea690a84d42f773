#pragma once

#include <memory>

#include "data/StaticGameData.h"
#include "data/UserData.h"
#include "engine/core/Signal.h"

namespace qm {

/// The root of all game data: `GameData::staticData->units->...` and `GameData::userData->profile->...`.
class GameData {
 public:
  /// Least seconds between two automatic backups.
  static constexpr float intervalBackup = 3600;

  static std::unique_ptr<StaticGameData> staticData;
  static std::shared_ptr<UserData> userData;

  /// Back to how a run starts: no tables, and a save that is not loaded.
  static void Reset();

  /// Backs the save up online if the player is signed in, far enough into the game and, unless forced, due.
  static void SaveDataToServer(bool forceSave);
  static void RequestSaveData(Callback<bool> callback = {});

 private:
  static bool CanBackUp();
  static bool IsBackupDue();

  static bool isRequestingSaveData;
  static double lastTimeCheckSave;
};

}  // namespace qm
