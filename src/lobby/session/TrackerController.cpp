/*
 * Runs the periodic work of a session: the trackers, the change of day, the countdowns, saving,
 * reconnecting and the time spent in the background. The object survives scene changes. Two loops
 * drive it, one in game time for Tick and one in real time for saving; both go idle once
 * isDisconnected is set. When the login scene is about to be reloaded, Reset tears down the
 * trackers and stops the loops, and the next arrival in the lobby builds them again through
 * Initialize.
 */
#include "lobby/session/TrackerController.h"

#include "battle/play/results/LWin.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/RemoteConfigManager.h"
#include "data/UserData.h"
#include "data/events/UserEventData.h"
#include "data/profile/PlayerProfile.h"
#include "features/progression/idle/ChestAfk.h"
#include "features/shop/ads/MediationAds.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/session/Trackers.h"
#include "lobby/views/ViewLobbyCampaign.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

// Installed during static initialization. A level-up popup takes precedence: the ad is considered
// only if none was shown.
[[maybe_unused]] const bool kFollowsVictories = (LWin::onVictory = [] {
  if (!TrackerController::ShowLevelUp(1)) TrackerController::ShowInterstitialAdEndBattle();
}, true);

constexpr float kReconnectSeconds = 5;
constexpr float kBackgroundLimitSeconds = 10;
constexpr const char* kDiskFull =
    "The game cannot be saved: the disk is full.\nIt keeps trying, and saves all your progress once there is room.";
constexpr const char* kNotWritable =
    "The game cannot be saved: its save file cannot be written.\nIt keeps trying, and saves all your progress once it "
    "can.";

bool IsInLobby() { return World::SceneName() == StaticValue::SCENE_LOBBY; }

// The save is written here because the saving loop is already idle when the player has been
// disconnected.
void SaveAndQuit() {
  GameData::WriteSave();
  World::Quit();
}

}  // namespace

// The tracker nodes are children of this one, so the list of pointers to them must be emptied
// along with them. The timers stop too, so that no tick touches trackers that are gone or saves
// data about to be replaced.
void TrackerController::Reset() {
  TrackerController& controller = Instance();
  controller.GetNode().DestroyChildren();
  controller.trackers.clear();
  controller.coroutineTimer.Stop();
  controller.savingTimer.Stop();
  controller.isNeedReset = true;
}

bool TrackerController::ShowLevelUp(float delay) {
  // After a reset `level` points to a destroyed tracker until Initialize runs, so the flag has to
  // be tested first.
  return !Instance().isNeedReset && Instance().level->ShowPopupLevelUp(delay);
}

void TrackerController::ShowInterstitialAdEndBattle() {
  const GameConfig& config = GameConfig::Instance();
  // The counter grows only while ads are enabled. With an interval of 3, the first two victories
  // return here and the third asks for an ad.
  if (config.IsRemoveInterstitialAd() || ++DynamicValue::countShowInterstitial < config.intervalAd) return;
  const GameMode mode = DynamicValue::gameMode;
  const auto onResult = [](ShowResultADS result) {
    // Any other result leaves the counter up, so the next victory asks again at once.
    if (result == ShowResultADS::Finished) DynamicValue::countShowInterstitial = 0;
  };
  MediationAds::Instance().ShowInterstitialAd(Format("interstitial_win_mode_{0}", ToInt(mode)),
                                              IsCampaignMode(mode) ? DynamicValue::lastPlayedCampaignStage : 0,
                                              {Owner::Forever(), onResult});
}

void TrackerController::OnApplicationPause(bool isPaused) {
  DebugCustom::Log(isPaused ? "OutGame" : "InGame");
  isUnfocused = isPaused;
  if (isPaused) return;
  // Coming back clears the time away, so separate short absences do not add up: 6 seconds twice
  // stays below the limit of 10.
  disconnectTimer = 0;
  if (LobbyManager::Exists()) LobbyManager::Instance().GetView<ViewLobbyCampaign>(LobbyTab::Campaign).chestAfk->Load();
}

void TrackerController::OnCreate() {
  GetNode().KeepAcrossScenes();
  Initialize();
  ListenToSession();
}

// Counts frame time while the game is in the background. The second test keeps the notice from
// being raised again on each later frame.
void TrackerController::OnFrame() {
  if (!isUnfocused || isDisconnected) return;
  disconnectTimer += Time::Delta();
  DebugCustom::Log("Disconnect={0}", disconnectTimer);
  if (disconnectTimer >= kBackgroundLimitSeconds) Disconnect();
}

void TrackerController::OnSceneLoaded() {
  ListenToSession();
  if (!IsInLobby()) return;
  // The exchange clears the flag, so the trackers are rebuilt once. In other scenes the method has
  // already returned, and the flag waits for the lobby.
  if (std::exchange(isNeedReset, false)) Initialize();
  Service<Preferences>().Flush();
}

void TrackerController::Initialize() {
  // Midnight may have passed since the save was loaded, and the trackers must see the new day's quests.
  GameData::userData->CheckNewDay();
  level = AddTracker<TrackerLevel>("Level");
  dailyMission = AddTracker<TrackerDailyQuest>("Daily Quests");
  stamina = AddTracker<TrackerStamina>("Stamina");
  SetNewDay();
  // The lobby's first frame already shows the countdowns, rather than empty texts for a second.
  if (MasterInfo::isFetchedTime()) RefreshCountdowns();
  // The loops start last, when the trackers and the day's end that they work with are in place.
  Restart(coroutineTimer, RunTimer());
  Restart(savingTimer, RunSaving());
}

// Creates the tracker on a child node, which is how Reset finds it, and sets it up before its
// listeners can call it.
template <class Tracker>
Ref<Tracker> TrackerController::AddTracker(std::string name) {
  Tracker& tracker = Node::Create(std::move(name), &GetNode()).Add<Tracker>();
  tracker.Initialize();
  tracker.RegisterListeners();
  trackers.push_back(&tracker);
  return &tracker;
}

void TrackerController::ListenToSession() {
  ListenWhileShown(EventID::NewDay, this, [this] {
    for (BaseTracker* tracker : trackers) tracker->RefreshNewDay();
  });
  // Whatever posts it is about to replace the save.
  ListenWhileShown(EventID::ReloadSceneLogin, this, [] { Reset(); });
}

// Stores the next midnight: a Monday at 15:00 gives Tuesday at 00:00. Without a fetched time it
// keeps the old value, and Tick does not compare against it.
void TrackerController::SetNewDay() {
  if (MasterInfo::isFetchedTime()) newDay = TimeManager::GetTimeNow().Date().AddDays(1);
}

Routine TrackerController::RunTimer() {
  while (true) {
    co_await Seconds(1);
    // The loop itself goes on after a disconnect, but does no work.
    if (!isDisconnected) Guarded([this] { Tick(); });
  }
}

// In real time, so that a paused battle, which stops the game's clock, still saves what is done meanwhile.
Routine TrackerController::RunSaving() {
  while (true) {
    co_await RealSeconds(1);
    // One faulty save must not be the end of saving.
    if (!isDisconnected) Guarded([this] { SaveChanges(); });
  }
}

void TrackerController::SaveChanges() {
  GameData::userData->Save(false);
  Service<Preferences>().Flush();  // Settings, and whatever an earlier flush failed to write.
  // Must follow the flush, whose outcome it reads.
  TellOfFailedSave();
}

// Once for each run of failed saves. The changes stay waiting, and each second tries them again.
void TrackerController::TellOfFailedSave() {
  const FlushFailure failure = Service<Preferences>().LastFailure();
  // The exchange stores the new state and returns the last one. A full disk gives one notice, then
  // silence while it lasts; a success resets the state, so a later failure is told again. A change
  // from one kind of failure to the other is also told.
  if (std::exchange(toldFailure, failure) == failure || failure == FlushFailure::None) return;
  UIManager::ShowNotice({.content = failure == FlushFailure::DiskFull ? kDiskFull : kNotWritable});
}

void TrackerController::Tick() {
  if (MasterInfo::isFetchedTime()) {
    // The new day is set before the countdowns are refreshed, so they run towards the coming
    // midnight and not the one just passed.
    if (TimeManager::GetTimeNow() >= newDay) {
      // Asks the save, which rolls over only if its last login day is past: the day may have rolled already.
      GameData::userData->CheckNewDay();
      SetNewDay();
    }
    RefreshCountdowns();
  }
  if (IsInLobby()) TickLobby();
}

void TrackerController::RefreshCountdowns() {
  const TimeSpan untilNewDay = newDay - TimeManager::GetTimeNow();
  TimeManager::Instance().countdowns = {.newDay = Extensions::GetFormattedTimerShort(untilNewDay),
                                        .newDayLong = Extensions::GetFormattedTimerLong(untilNewDay),
                                        .newWeek = Extensions::GetFormattedTimerLong(TimeManager::GetWeekTimeLeft()),
                                        .newMonth = Extensions::GetFormattedTimerLong(TimeManager::GetMonthTimeLeft())};
}

void TrackerController::TickLobby() {
  if (LobbyManager::Exists()) LobbyManager::Instance().CheckNotifications();
  // Real time is compared, so attempts stay at least 5 seconds apart even if the game's clock runs
  // at another speed.
  if (Time::RealNow() - lastTimeTryReconnect >= kReconnectSeconds) TryReconnect();
  PostEvent(EventID::Timer);
  GameData::SaveDataToServer(false);
}

void TrackerController::TryReconnect() {
  // Stamped before the requests go out, so a failed or slow one also waits for its turn. Only what
  // has not been fetched yet is asked for.
  lastTimeTryReconnect = Time::RealNow();
  if (!MasterInfo::isFetchedTime()) {
    DebugCustom::Log("[Reconnect] Time");
    MasterInfo::time().Fetch({this, &TrackerController::OnTimeRetried});
  }
  if (!MasterInfo::isFetchedConfig()) {
    DebugCustom::Log("[Reconnect] Config");
    MasterInfo::remoteConfig().Fetch({this, &TrackerController::OnConfigRetried});
  }
}

// With the time now known, the day is checked and the next midnight set before listeners hear of
// it, so they find both up to date.
void TrackerController::OnTimeRetried(bool success) {
  DebugCustom::Log(success ? "[Reconnect] Time - Success" : "[Reconnect] Time - Failed");
  if (!success) return;
  GameData::userData->CheckNewDay();
  PlayerProfile::ValidateData();
  SetNewDay();
  PostEvent(EventID::TimeFetched);
}

// A failure changes nothing; TryReconnect asks again later. On success the checks that depend on
// the configuration are made.
void TrackerController::OnConfigRetried(bool success) {
  DebugCustom::Log(success ? "[Reconnect] Config - Success" : "[Reconnect] Config - Failed");
  if (!success) return;
  MasterInfo::CheckForceUpdate();
  SavePart<UserEventData>().CheckTimeEvents();
}

// Final for this run: nothing here clears the flag, ticking and regular saving stop, and the
// notice cannot be dismissed with back. Its button saves and quits.
void TrackerController::Disconnect() {
  isDisconnected = true;
  UIManager::ShowNotice(
      {.content = "You were disconnected from server.", .isBackable = false, .yesCallback = {this, SaveAndQuit}});
}

}  // namespace qm
