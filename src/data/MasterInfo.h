#pragma once

#include "foundation/RunState.h"

namespace qm {

class RemoteConfigManager;
class TimeManager;

enum class AppStatus { NORMAL, SHOULD_UPDATE, FORCE_UPDATE };

/// Knows whether the server's time and configuration are at hand, and whether this build may still go online.
struct MasterInfo {
  static TimeManager& time();
  static RemoteConfigManager& remoteConfig();
  static bool isFetchedTime();
  static bool isFetchedConfig();

  static AppStatus GetAppStatus();
  /// True when this build is too old to play; the notice that leads to the store is then on screen.
  static bool CheckForceUpdate();

  /// The gates before online features. False means that a toast has said why, and the caller stops.
  static bool CheckGameVersion();
  static bool CheckRemoteConfig();
  static bool CheckTime();
  static bool FullCheck();

  /// Compared with `GameConfig::version`; 0 until the remote configuration says otherwise.
  static inline PerRun<int> SHOULD_UPDATE_VERSION{0};
  static inline PerRun<int> FORCE_UPDATE_VERSION{0};
  static inline PerRun<int> SAVE_DATA_VERSION{0};  ///< An older build makes no online backup.
};

}  // namespace qm
