/*
 * Holds one real game for a test and drives it frame by frame. Each restart rebuilds the game from
 * `options` on the same data folder, so what one game stored is there for the next. Waiting,
 * tapping and scene loading all advance time through `Step`.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <fstream>

#include "data/campaign/UserCampaignData.h"
#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/PopupToastMessage.h"
#include "platform/Clock.h"

namespace qm {

GameTest::GameTest() : options{.dataFolder = dataFolder.Path(), .seed = 1, .startTime = StartTime()} { Restart(); }

GameTest::~GameTest() {
  // Closed before the reports are taken, so that errors raised while it shuts down count too.
  game.reset();
  for (const std::string& report : TakeErrorReports()) ADD_FAILURE() << "Error report: " << report;
}

void GameTest::SetStage(int stageId) { SavePart<UserCampaignData>().stageId = stageId; }

void GameTest::Restart() {
  RestartUnloaded();
  game->LoadWithoutLogin();
}

void GameTest::RestartUnloaded() {
  // The clock is read while the old game still exists. The constructor's call finds no game and
  // keeps the given start.
  if (game) options.startTime = Service<Clock>().UtcNow();
  // Assignment alone would build the new game while the old one still had the folder open.
  game.reset();
  game = std::make_unique<Game>(options);
}

void GameTest::Step() { game->Step(1.f / static_cast<float>(Time::TargetFrameRate())); }

bool GameTest::RunUntil(const std::function<bool()>& isMet, float maxSeconds) {
  const double end = Time::RealNow() + maxSeconds;
  // The condition comes before the deadline, so one that already holds passes without a frame,
  // even with a limit of 0.
  while (!isMet()) {
    if (Time::RealNow() >= end) return false;
    Step();
  }
  return true;
}

void GameTest::LoadScene(std::string_view name) {
  World::LoadScene(name);
  Step();
}

void GameTest::Tap(std::string_view widget) {
  Widget* target = Interface::Find(widget);
  ASSERT_NE(target, nullptr) << widget << " is not shown.";
  // Kept for the release, since the step after the press may remove the widget.
  const Vec2 point = target->ScreenCenter();
  Input::FeedPointerDown(point);
  Step();
  Input::FeedPointerUp(point);
  Step();
}

bool GameTest::IsTextShown(std::string_view text) {
  return std::ranges::any_of(Interface::Widgets(), [text](Widget* widget) {
    Text* label = dynamic_cast<Text*>(widget);
    return label && PlainText(label->GetText()) == text;
  });
}

std::string GameTest::ToastText() { return UIManager::Instance().toast->textContent->GetText(); }

std::vector<std::string> GameTest::LoggedEvents(std::string_view name) const {
  std::vector<std::string> matches;
  std::ifstream log(dataFolder.Path() / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    const Json entry = Json::Parse(line);
    if (entry["event"] == Json(name) || entry["attribution"] == Json(name)) matches.push_back(line);
  }
  return matches;
}

}  // namespace qm
