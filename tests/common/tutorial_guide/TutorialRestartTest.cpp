#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/tutorial_guide/Tutorial.h"
#include "common/tutorial_guide/TutorialController.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Spotlight.h"
#include "platform/Clock.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

constexpr int kMostActionsToGoOn = 40;

std::vector<std::string> JourneyOf(std::string_view starter) {
  std::ifstream file(std::filesystem::path(QUILLMOOR_JOURNEYS) / Format("new-player-{0}.play", starter));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// The running tutorial and the index of its step, or none.
std::optional<std::pair<TutorialType, int>> RunningStep() {
  const Tutorial* running = TutorialController::Instance().GetNode().GetInChildren<Tutorial>();
  if (!running || !TutorialController::isActivating()) return std::nullopt;
  return std::pair(running->type, running->curStepIndex);
}

class TutorialRestartTest : public FeatureTest, public testing::WithParamInterface<std::string> {
 protected:
  static void Play(std::string_view line) { Driver().Run(line); }

  void LaunchAfresh() {
    game.reset();
    ClearTheDataFolder();
    options.startTime = StartTime();
    RestartUnloaded();
    game->Launch();
  }

  void ClearTheDataFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) std::filesystem::remove_all(entry);
  }

  /// What quitting at a step leaves behind: the data folder as the game saved it on quitting, and the clock.
  struct QuitPoint {
    std::filesystem::path folder;
    DateTime time;
    std::string where;
  };

  /// Plays the journey through, and keeps what quitting would leave after each line that first shows a step of a
  /// tutorial. Quitting saves and changes nothing else, so the game plays on as if it had been quit and played again
  /// up to there.
  std::vector<QuitPoint> PlayKeepingEachStep(const std::vector<std::string>& journey) {
    std::vector<QuitPoint> points;
    std::set<std::pair<TutorialType, int>> seen;
    for (size_t line = 0; line < journey.size(); ++line) {
      Play(journey[line]);
      const auto step = RunningStep();
      if (!step || !seen.insert(*step).second) continue;
      game->Save();
      const std::filesystem::path folder = savedPoints.Path() / std::to_string(points.size());
      std::filesystem::copy(dataFolder.Path(), folder, std::filesystem::copy_options::recursive);
      points.push_back({folder, Service<Clock>().UtcNow(),
                        Format("after quitting at step {0} of {1}, line {2}", step->second, step->first, line + 1)});
    }
    return points;
  }

  void ComeBackTo(const QuitPoint& point) {
    game.reset();
    ClearTheDataFolder();
    std::filesystem::copy(point.folder, dataFolder.Path(), std::filesystem::copy_options::recursive);
    options.startTime = point.time;
    RestartUnloaded();
    game->Launch();
    Play("until btTapToPlay 60\ntap btTapToPlay\nwait 4");
  }

  /// Taps the control, or else clears whatever popup covers it; true if the control itself was tapped.
  static bool TapOrClearTheWay(const std::string& target) {
    try {
      Play(Format("until {0} 10\ntap {0}", target));
      return true;
    } catch (const StepError& error) {
      const std::string message = error.what();
      const size_t covered = message.find("covered by ");
      if (covered == std::string::npos) throw;
      const std::string cover = message.substr(covered + std::string_view("covered by ").size());
      // A screen that greets the player, such as a login calendar, is closed as a player would close it.
      const std::string screenClose = cover.substr(0, cover.find('/')) + "/btClose";
      const bool closes = cover.starts_with("ui_") && Interface::Find(screenClose);
      Play("tap " + (closes ? screenClose : cover) + "\nwait 2");
      return false;
    }
  }

  /// The step that the player sees, if any.
  static const TutorialStep* ShownStep() {
    const auto steps = TutorialController::Instance().GetNode().GetAllInChildren<TutorialStep>();
    const auto* shown = FindIf(steps, [](const TutorialStep* step) { return step->IsActive(); });
    return shown ? *shown : nullptr;
  }

  /// Follows the guide as a new player would; true once nothing more is asked and the way on has been taken.
  static bool CanGoOn() {
    for (int action = 0; action < kMostActionsToGoOn; ++action) {
      if (Interface::Find("btChoose")) return TapOrClearTheWay("btChoose");
      if (!TutorialController::isActivating()) {
        Play("wait 3");
        if (TutorialController::isActivating()) continue;
        if (Interface::Find("hud")) return true;  // In a battle, which plays itself.
        if (!Interface::Find("campaign")) {
          TapOrClearTheWay("tabCampaign");
          continue;
        }
        if (TapOrClearTheWay(Interface::Find("btNextMap") ? "btNextMap" : "campaign/btBattle")) return true;
        continue;
      }
      const TutorialStep* step = ShownStep();
      if (!step) {
        Play("wait 1");
        continue;
      }
      const Spotlight* spot = step->GetNode().GetInChildren<Spotlight>();
      TapOrClearTheWay(spot ? spot->target : std::string("btnNext"));
      Play("wait 1");
    }
    return false;
  }

  TemporaryFolder savedPoints;
};

INSTANTIATE_TEST_SUITE_P(Starters, TutorialRestartTest, testing::Values("monk", "kenji", "bella", "lucius"),
                         [](const auto& row) { return row.param; });

TEST_P(TutorialRestartTest, QuittingAtAnyStepLeavesAWayOn) {
  const std::vector<std::string> journey = JourneyOf(GetParam());
  ASSERT_FALSE(journey.empty());
  LaunchAfresh();
  const std::vector<QuitPoint> points = PlayKeepingEachStep(journey);
  EXPECT_GE(points.size(), 20u);
  for (const QuitPoint& point : points) {
    ComeBackTo(point);
    try {
      EXPECT_TRUE(CanGoOn()) << point.where;
    } catch (const StepError& error) {
      ADD_FAILURE() << point.where << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace qm
