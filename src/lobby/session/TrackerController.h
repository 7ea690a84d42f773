#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"

namespace qm {

class BaseTracker;
class TrackerDailyQuest;
class TrackerLevel;
class TrackerStamina;

/// The one-second heartbeat of a session: it notices midnight and keeps the countdown texts, and saves every second of
/// real time. In the lobby it also posts `Timer`, retries what could not be fetched and asks for the online backup. It
/// begins with the tap to play.
class TrackerController final : public Singleton<TrackerController> {
 public:
  /// Before the save is replaced: nothing ticks or is tracked until the lobby is loaded again.
  static void Reset();
  /// Opens a waiting level-up popup after `delay` seconds; false when none waits.
  static bool ShowLevelUp(float delay);
  /// Counts a won battle, and shows an interstitial ad when one is due.
  static void ShowInterstitialAdEndBattle();

  void OnApplicationPause(bool isPaused);

  Ref<TrackerLevel> level;
  Ref<TrackerDailyQuest> dailyMission;
  Ref<TrackerStamina> stamina;
  /// The session has ended, because the game stayed in the background for too long.
  bool isDisconnected = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnSceneLoaded() override;

 private:
  void Initialize();
  template <class Tracker>
  Ref<Tracker> AddTracker(std::string name);
  void ListenToSession();
  void SetNewDay();
  Routine RunTimer();
  Routine RunSaving();
  void SaveChanges();
  void TellOfFailedSave();
  void Tick();
  void RefreshCountdowns();
  void TickLobby();
  void TryReconnect();
  void OnTimeRetried(bool success);
  void OnConfigRetried(bool success);
  void Disconnect();

  std::vector<Ref<BaseTracker>> trackers;
  RoutineHandle coroutineTimer;
  RoutineHandle savingTimer;
  DateTime newDay;
  bool isUnfocused = false;
  float disconnectTimer = 0;
  double lastTimeTryReconnect = -100;
  bool isNeedReset = false;
  FlushFailure toldFailure = FlushFailure::None;
};

}  // namespace qm
