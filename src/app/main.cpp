/*
 * Starts the game as a desktop program. `main` turns the command line into `GameOptions`, and
 * `Play` checks the game's files, opens sound, window and game, and runs frames until the window
 * is closed or the game quits. An exception from `Play` ends up in `main`, which prints it, shows
 * it in a box and returns a failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/Memory.h"
#include "engine/scene/Time.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With "/data" the folder is
// "/data/quillmoor". Otherwise a HOME of "/home/me" gives "/home/me/.local/share/quillmoor".
fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "quillmoor";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
  return fs::path(home) / ".local/share/quillmoor";
}

// Runs before anything is opened, so an incomplete installation ends with a sentence naming the
// first missing part.
void RequireAssets() {
  for (const char* part : {"assets/Scenes", "audio", "fonts", "icons.txt"}) {
    const fs::path path = Assets::ShareFolder() / part;
    if (!fs::exists(path)) throw std::runtime_error(fmt::format("The game's files are missing: {}.", path.string()));
  }
}

/// For timing a launch: the wall clock's time, in nanoseconds since 1970, as the first frame is handed to the display.
void ReportFirstFrame() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  fmt::print("first frame {}\n", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  std::fflush(stdout);
}

void AfterFirstFrame(bool reportsFirstFrame) {
  if (reportsFirstFrame) ReportFirstFrame();
  // The launch paints faster when it reuses the large blocks that it frees; from here on they go back to the system.
  ReturnLargeBlocksWhenFreed();
}

void Play(GameOptions options, bool reportsFirstFrame) {
  RequireAssets();
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  // Before the window, which loads the graphics driver meanwhile: the sound card's libraries are loaded first.
  const AudioDevice audio;
  Window window("Quillmoor", Picture::Load("App/icon"));
  // Declared after the sound and the window, so it is destroyed before them, and its closing save
  // is done while both are still open.
  Game game(std::move(options));
  game.Launch();

  FramePacer pacer;
  bool isFirstFrame = true;
  // The first step gets 0 seconds, as no frame has gone by. Each later one gets what the pacer
  // returned.
  for (float seconds = 0; !window.WasClosed() && !game.IsQuitting();) {
    window.PollEvents();
    game.Step(seconds);
    // `exchange` is reached only when `Show` returns true, so frames for which it returns false do
    // not use up the first-frame report.
    if (window.Show(game.GetWorld()) && std::exchange(isFirstFrame, false)) {
      window.HandOver();
      AfterFirstFrame(reportsFirstFrame);
    }
    seconds = pacer.WaitForFrame(Time::TargetFrameRate(), [&] { window.HandOver(); });
  }
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  qm::GameOptions options{.hasWindow = true};
  CLI::App app("Quillmoor, a hero-collector role-playing game.", "quillmoor");
  app.set_version_flag("--version", "Quillmoor " QUILLMOOR_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/quillmoor)")
      ->type_name("DIR");
  // An address on the command line wins over the environment variable, which is read only when the
  // option is absent.
  app.add_option("--server", options.serverUrl, "The address of a quillmoor-server (default: play offline)")
      ->type_name("URL")
      ->envname("QUILLMOOR_SERVER");
  bool reportsFirstFrame = false;
  app.add_flag("--report-first-frame", reportsFirstFrame,
               "Print the time at which the first frame is shown, for timing a launch");
  // This macro returns from `main` by itself after `--help`, `--version` or a mistake in the
  // arguments, so no game is started then.
  CLI11_PARSE(app, argc, argv);

  try {
    qm::Play(std::move(options), reportsFirstFrame);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    qm::ShowErrorBox("Quillmoor", error.what());
    return EXIT_FAILURE;
  }
}
