#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/RunState.h"
#include "platform/DateTime.h"
#include "platform/Service.h"

namespace qm {

class ManualClock;
class World;

struct GameOptions {
  /// With none, nothing is stored.
  std::filesystem::path dataFolder = {};
  /// With none, every run draws differently.
  std::optional<std::uint64_t> seed = {};
  /// Starts the clock at this instant and moves it with the frames. With none, the system's clock is used.
  std::optional<DateTime> startTime = {};
  /// Such as "http://localhost:8080". With none, the game runs on its own clock and configuration.
  std::string serverUrl = {};
  /// Without a window the game leaves the desktop's browser, clipboard and language alone.
  bool hasWindow = false;
};

/// One run of the game, as the program, the driver and the tests all start it: the state of the run, the services, the
/// world and the long-lived managers. There is one at a time, and nothing of it outlives it.
class Game {
 public:
  /// Throws `std::runtime_error` with a sentence for the player when the data folder cannot be used.
  explicit Game(GameOptions options);
  /// Saves.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& Current();

  /// Loads the boot scene, which leads to the title screen.
  void Launch();
  /// Loads the configuration, time, tables and save at once, with no screen and no server.
  void LoadWithoutLogin();
  /// Runs one frame of that many seconds of real time.
  void Step(float seconds);
  /// True while an answer from the network is due. Headless frames then keep to real time, as a server could not keep
  /// up with them otherwise.
  bool IsAwaitingAnswer() const;
  /// Runs frames at the target rate.
  void Run(float seconds);
  /// Moves a clock that was given a `startTime` on, as if the device had slept.
  void SkipTime(TimeSpan span);
  /// False if the save could not be written.
  bool Save();

  /// For a system that suspends the game. Ten seconds of it end the session; losing the focus is not meant.
  void SetInBackground(bool isInBackground);
  /// After `World::Quit`.
  bool IsQuitting() const;

  World& GetWorld() { return *world; }
  const GameOptions& Options() const { return options; }

  /// Made first and dropped last, so that whatever the services and the world read of the run is there.
  RunState runState;
  /// Provide a service anew, before `Launch`, to replace its default.
  Services services;

 private:
  void ProvideServices();
  void ProvidePreferences();
  void CreateManagers();
  std::filesystem::path DataFile(std::string_view name) const;

  GameOptions options;
  ManualClock* manualClock = nullptr;
  std::optional<std::filesystem::path> damagedSave;
  std::unique_ptr<World> world;
};

}  // namespace qm
