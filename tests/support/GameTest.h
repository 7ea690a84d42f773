#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "support/TemporaryFolder.h"

namespace qm {

/// The real game, headless, with its tables and a new save loaded and an empty scene. It has a data folder of its own,
/// a fixed seed and a clock that moves only with the frames. Any error report fails the test.
/// The session tracker runs only once something asks for `TrackerController::Instance()`.
class GameTest : public testing::Test {
 protected:
  /// Wednesday, 12 March 2025, at noon.
  static DateTime StartTime() { return {2025, 3, 12, 12}; }

  /// The game starts here, so that the constructors and members of derived fixtures can use it.
  GameTest();
  ~GameTest() override;

  /// Closes the game and opens it again on the same data folder, with the clock where it stood.
  void Restart();
  /// The same, but it stops before anything is loaded: for tests that go on with `game->Launch()`.
  void RestartUnloaded();

  void Step();
  /// In real seconds. `testing::Test` has taken the name `Run`.
  void RunFor(float seconds) { game->Run(seconds); }
  /// False if the condition was not met within that many seconds.
  bool RunUntil(const std::function<bool()>& isMet, float maxSeconds = 30);
  void SkipTime(TimeSpan span) { game->SkipTime(span); }
  /// Runs the frame that loads it.
  void LoadScene(std::string_view name);

  /// Presses and releases the pointer on the frontmost widget of that name or path, wherever that press then lands.
  void Tap(std::string_view widget);
  /// Whether some shown text reads just so, without its markup.
  static bool IsTextShown(std::string_view text);
  /// The text of the toast; empty if none is showing.
  static std::string ToastText();
  /// Puts the campaign of the run's save at that stage.
  static void SetStage(int stageId);
  /// The logged analytics and attribution events of that name, oldest first, each as a line of JSON.
  std::vector<std::string> LoggedEvents(std::string_view name) const;

  TemporaryFolder dataFolder;
  /// What the next restart uses.
  GameOptions options;
  std::unique_ptr<Game> game;
};

}  // namespace qm
