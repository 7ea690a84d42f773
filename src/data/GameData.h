#pragma once

#include <memory>

#include "data/StaticGameData.h"
#include "engine/core/Signal.h"
#include "foundation/RunState.h"

namespace qm {

class UserData;

/// The roots of the tables and the save of this run: `StaticTable<StaticUnitData>()....`, and `GameData::userData` of
/// which `SavePart<UserProfileData>()` reaches a part.
class GameData {
  static std::shared_ptr<UserData> NewSave();

 public:
  /// Least seconds between two automatic backups.
  static constexpr float intervalBackup = 3600;

  /// Each run starts with no tables and a save that is not loaded.
  static inline auto staticData =
      PerRun<std::unique_ptr<StaticGameData>>::MadeBy([] { return std::make_unique<StaticGameData>(); });
  static inline auto userData = PerRun<std::shared_ptr<UserData>>::MadeBy(NewSave);

  /// Backs the save up online if the player is signed in, far enough into the game and, unless forced, due.
  static void SaveDataToServer(bool forceSave);
  static void RequestSaveData(Callback<bool> callback = {});
  /// No automatic backup starts while `isHeld` answers true. The screens above hold it so, each registering once.
  static bool HoldBackupsWhile(bool (*isHeld)());
  /// Writes the save and the preferences to the disk at once; false if they could not be written.
  static bool WriteSave();

 private:
  static bool CanBackUp();
  static bool IsBackupDue();

  static inline PerRun<bool> isRequestingSaveData{false};
  /// Far enough back for the first check of a run to pass.
  static inline PerRun<double> lastTimeCheckSave{-60};
};

}  // namespace qm
