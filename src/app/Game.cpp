/*
 * Sets up one run and drives it frame by frame. The constructor provides the services first, then
 * makes the world, then the managers that live in it. After that, `Launch` loads the boot scene,
 * or `LoadWithoutLogin` reads tables, configuration and save directly. `Step` moves the clock, the
 * network answers and the world on, in that order. The options choose what stands behind the
 * services: the data folder, start time, window and server address each switch at least one of
 * them.
 */
#include "app/Game.h"

#include <random>
#include <thread>

#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/RemoteConfigManager.h"
#include "data/UserData.h"
#include "data/online/GameCollections.h"
#include "engine/scene/Prefab.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "features/shop/ads/MaxAdController.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/time/PingManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/session/TrackerController.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Cloud.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/Http.h"
#include "platform/RemoteConfig.h"
#include "platform/SqlitePreferences.h"
#include "platform/ads/HouseAds.h"
#include "platform/store/DemoStore.h"

namespace qm {
namespace {

constexpr std::string_view kConfigOverrideFile = "remote_config.json";

Game* current = nullptr;

template <class Manager>
Manager& CreateLasting() {
  Manager& manager = Manager::Instance();
  manager.GetNode().KeepAcrossScenes();
  return manager;
}

}  // namespace

Game::Game(GameOptions startOptions) : options(std::move(startOptions)) {
  while (options.serverUrl.ends_with('/')) options.serverUrl.pop_back();
  ProvideServices();
  world = std::make_unique<World>(options.seed ? *options.seed : std::random_device()());
  CreateManagers();
  // Set last, so the assertion in `Current` does not hold while the services and managers are
  // still being made.
  current = this;
}

// The save is written first, while the world and the services still stand. The world is then
// dropped by hand, so that `current` still names this run while its objects are torn down.
Game::~Game() {
  Guarded([this] { Save(); });
  world.reset();
  current = nullptr;
}

Game& Game::Current() {
  DebugCustom::Assert(current != nullptr, "No game is running.");
  return *current;
}

void Game::Launch() {
  World::LoadScene(StaticValue::SCENE_ROOT);
  Step(0);  // The boot scene has nothing to show, so the first frame on the screen is the title.
  if (!damagedSave) return;
  // The text is already localized and filled in, so the notice is told not to look it up again.
  // The file name is escaped, as markup signs in it could otherwise be read as formatting.
  UIManager::ShowNotice(
      {.content = Localize("Your save could not be read, so a new game begins.\nThe damaged file was kept as {0}.",
                           EscapeRichText(damagedSave->filename().string())),
       .isLocalizeContent = false});
}

// The clock's own time stands in for a fetched one. It is set before the configuration, whose
// reader is handed `TimeManager::GetTimeNow`. The override file is read here even when a server
// address is set.
void Game::LoadWithoutLogin() {
  GameData::staticData->Load();
  MasterInfo::time().SetFetched(Service<Clock>().UtcNow());
  MasterInfo::remoteConfig().Apply(FileRemoteConfig(DataFile(kConfigOverrideFile), TimeManager::GetTimeNow).Read());
  GameData::userData->Load();
}

// The clock moves first, so answers and world see the new time. Answers are delivered before the
// world steps, so what they change counts in the same frame.
void Game::Step(float seconds) {
  if (!options.hasWindow && IsAwaitingAnswer()) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
  if (manualClock) manualClock->Advance(TimeSpan::FromSeconds(seconds));
  Service<Http>().Deliver();
  world->Step(seconds);
}

bool Game::IsAwaitingAnswer() const { return Service<Http>().IsWaiting(); }

// Frames are whole, so a run may overshoot: at 30 frames a second, 0.05 seconds takes two frames,
// about 0.067. A remainder of 0.0001 or less, such as rounding leaves, starts no further frame.
// The rate is read anew for each frame, as a scene may change it.
void Game::Run(float seconds) {
  for (double left = seconds; left > 1e-4;) {
    const float frame = 1.f / static_cast<float>(Time::TargetFrameRate());
    Step(frame);
    left -= frame;
  }
}

void Game::SkipTime(TimeSpan span) {
  DebugCustom::Assert(manualClock != nullptr, "Only a clock that was given a start time can be moved.");
  manualClock->Advance(span);
}

bool Game::Save() { return GameData::WriteSave(); }

// `Login::BeginSession` brings the tracker into being. Asking first whether it exists keeps a
// pause on the title screen from doing so early.
void Game::SetInBackground(bool isInBackground) {
  if (TrackerController::Exists()) TrackerController::Instance().OnApplicationPause(isInBackground);
  if (!isInBackground) PostEvent(EventID::ReturnToForeground);
}

bool Game::IsQuitting() const { return world->IsQuitting(); }

void Game::ProvideServices() {
  ProvidePreferences();
  if (options.startTime) {
    // `services` holds the clock, and this pointer only refers to it. It stays null without a
    // start time, which is how `Step` and `SkipTime` know whether the clock can be moved.
    manualClock = &services.Provide<Clock, ManualClock>(*options.startTime);
  } else {
    services.Provide<Clock, SystemClock>();
  }
  if (options.hasWindow) {
    services.Provide<Desktop, SdlDesktop>();
  } else {
    services.Provide<Desktop>();
  }
  if (options.serverUrl.empty()) {
    services.Provide<RemoteConfig, FileRemoteConfig>(DataFile(kConfigOverrideFile), TimeManager::GetTimeNow);
    // Takes the clock by way of `Service<Clock>()`, so the clock has to be provided further up.
    services.Provide<Cloud, EmbeddedCloud>(options.dataFolder, GameCollections(), Service<Clock>());
  } else {
    services.Provide<RemoteConfig, ServerRemoteConfig>(options.serverUrl + "/config");
    services.Provide<Cloud, RemoteCloud>(options.dataFolder, options.serverUrl);
  }
  services.Provide<Http, ThreadedHttp>();
  services.Provide<AppStore, DemoStore>();
  services.Provide<AdNetwork, HouseAds>();
  services.Provide<Analytics, LocalAnalytics>(DataFile("analytics.jsonl"));
}

void Game::ProvidePreferences() {
  if (options.dataFolder.empty()) {
    services.Provide<Preferences>();
    return;
  }
  services.Provide<DataFolder>(options.dataFolder);
  damagedSave = services.Provide<Preferences, SqlitePreferences>(DataFile("save.db")).SetAsideFile();
}

void Game::CreateManagers() {
  CreateLasting<LocalizeManager>();
  CreateLasting<AudioManager>();
  CreateLasting<RemoteConfigManager>();
  Node::Create("MediationAds").Add<MaxAdController>();
  TimeManager& time = CreateLasting<TimeManager>();
  PingManager& ping = CreateLasting<PingManager>();
  if (!options.serverUrl.empty()) {
    time.urlBackEnd = ping.defaultUrl = options.serverUrl + "/time";
    time.urlOpen = options.serverUrl + "/";
  }
  Prefab("UI/Shared/UIManager").Instantiate(World::PersistentRoot());
  // The hook is set on the class, not on an object of this run, so it checks that a game is
  // running. A name that matches a `SoundType` plays by type, and one that does not plays by the
  // name itself.
  Pressable::SetSoundHook([](std::string_view name) {
    if (!current) return;
    const std::optional<SoundType> type = ParseEnum<SoundType>(name);
    type ? AudioManager::PlaySfx(*type) : AudioManager::PlaySfx(name);
  });
  Button::SetOpensHook(&UIManager::MayOpenNext);
}

// With no data folder the result is an empty path, not the bare name, which would point into the
// working directory.
std::filesystem::path Game::DataFile(std::string_view name) const {
  return options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / name;
}

}  // namespace qm
