#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "driver/Driver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Memory.h"
#include "engine/window/Window.h"
#include "platform/Clock.h"
#include "support/TemporaryFolder.h"

namespace qm {
namespace {

/// The window and the sound card, opened as the game opens them, for a script played in a window.
struct Screen {
  AudioDevice audio;
  Window window{"Quillmoor", Picture::Load("App/icon")};

  void Show(World& world) {
    window.PollEvents();
    if (window.WasClosed()) throw StepError("the window was closed");
    window.Show(world);
  }
};

void Play(GameOptions options, const std::string& scriptPath) {
  std::ifstream file;
  if (scriptPath != "-") file.open(scriptPath);
  if (!file) throw std::runtime_error("The script " + scriptPath + " cannot be read.");

  std::optional<Screen> screen;
  if (options.hasWindow) screen.emplace();
  std::optional<Game> game(options);
  game->Launch();
  Driver driver;
  driver.restart = [&] {
    options.startTime = Service<Clock>().UtcNow();
    game.emplace(options).Launch();
  };
  if (screen) {
    driver.showFrame = [&] { screen->Show(game->GetWorld()); };
    driver.beforeWaiting = [&] { screen->window.HandOver(); };
    // The window is made while the game launches, and nothing else may speak to the display meanwhile: a screenshot
    // opens a window of its own. Showing the first frame waits for the window, as the game's first frame does.
    driver.showFrame();
  }
  driver.Run(file.is_open() ? file : std::cin, scriptPath);
  game.reset();
  if (!TakeErrorReports().empty()) throw std::runtime_error("The engine reported an error while the game closed.");
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  qm::ReturnLargeBlocksWhenFreed();
  const qm::TemporaryFolder scratch;
  qm::GameOptions options{.dataFolder = scratch.Path(), .seed = 1};
  std::string startTime = "2025-03-12T12:00:00Z";
  std::string script;

  CLI::App app("Plays Quillmoor, without a window unless asked, one command a line.", "quillmoor-drive");
  app.add_option("--data-dir", options.dataFolder, "Where the save lives; a temporary folder if left out");
  app.add_option("--seed", options.seed, "Of the game's random source");
  app.add_option("--time", startTime, "At which the clock starts, in ISO 8601")->capture_default_str();
  app.add_option("--server", options.serverUrl, "Such as http://localhost:8080");
  app.add_flag("--window", options.hasWindow,
               "Show every frame in a window and open the sound card, as the game does; frames still come as fast as "
               "the processor allows");
  app.add_option("script", script, "A file of commands, or - for the standard input")->required();
  app.footer("Commands:\n" + qm::Driver::Help());
  CLI11_PARSE(app, argc, argv);

  try {
    options.startTime = qm::DateTime::Parse(startTime);
    if (!options.startTime) throw std::runtime_error(startTime + " is not a time in ISO 8601.");
    qm::Play(options, script);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
