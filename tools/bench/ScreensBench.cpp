#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

void EnterLateLobby() { Driver().Run("newgame\nlategame\nwait 1"); }

/// Whether frames paint the art of screens that may open next, as the window's frames do.
enum class Ahead { kNot, kPainted };

/// A frame up to its finished draw list, its art painted as the window's frame paints it, without what the list does
/// not draw. Gives the milliseconds spent painting, from the finished list to its art in the textures.
double RunFrame(Game& game, Ahead ahead = Ahead::kNot) {
  static DrawList list;
  game.Step(kFrame);
  list.Begin(kScreenWidth, kScreenHeight, 1);
  DrawWorld(game.GetWorld(), list);
  if (ahead == Ahead::kPainted) ArtAhead::PaintAfter(list);
  const Stopwatch::time_point start = Stopwatch::now();
  PaintQueue::SettleFrame();
  const std::chrono::duration<double, std::milli> painting = Stopwatch::now() - start;
  return painting.count();
}

double MillisecondsFor(Game& game) {
  const Stopwatch::time_point start = Stopwatch::now();
  RunFrame(game);
  const std::chrono::duration<double, std::milli> spent = Stopwatch::now() - start;
  return spent.count();
}

/// The main thread's processor time, which the machine's other work does not lengthen.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Opening {
  double milliseconds = 0;
  double threadMilliseconds = 0;
  /// Of `milliseconds`, those after the list was finished, while the frame's art was painted.
  double paintingMilliseconds = 0;
};

Opening Open(Game& game, const std::string& key, Ahead ahead = Ahead::kNot) {
  const Stopwatch::time_point start = Stopwatch::now();
  const double threadStart = ThreadMilliseconds();
  const Ref<BaseUI> screen = UIManager::LoadUI(key);
  const double painting = RunFrame(game, ahead);
  const std::chrono::duration<double, std::milli> spent = Stopwatch::now() - start;
  const Opening opening{spent.count(), ThreadMilliseconds() - threadStart, painting};
  if (screen) screen->BaseUI::Close();
  RunFrame(game, ahead);
  return opening;
}

double MillisecondsToOpen(Game& game, const std::string& key) { return Open(game, key).milliseconds; }

/// Two counters for each screen: milliseconds to its first frame, the first time and the second.
void OpenEveryScreen(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  RunFrame(game);
  for (auto _ : state) {
    for (const std::string& key : Sight::ScreenKeys()) {
      state.counters[key + ".first"] = MillisecondsToOpen(game, key);
      state.counters[key + ".again"] = MillisecondsToOpen(game, key);
    }
  }
}
BENCHMARK(OpenEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Frames of the screen at hand for a second, and longer while art is still being painted ahead or screens are still
/// to be gathered, for some seconds at most: frames here take far less than the window's, which paints ahead in each,
/// so a count of frames would leave the painting threads less time than a player gives them.
void RestPaintingAhead(Game& game) {
  constexpr int kRestingFrames = 60;
  constexpr std::chrono::seconds kMostResting(10);
  const Stopwatch::time_point start = Stopwatch::now();
  const auto isBusy = [] { return PaintQueue::IsPaintingAhead() || !ArtAhead::IsResting(); };
  for (int frame = 0; frame < kRestingFrames || (isBusy() && Stopwatch::now() - start < kMostResting); ++frame) {
    RunFrame(game, Ahead::kPainted);
  }
}

/// As a player opens them, with the art of what may open next painted ahead: each screen's first opening after the
/// lobby has shown for a second, and longer while art is still being painted ahead. Three counters for each screen:
/// milliseconds to its first frame, the main thread's processor time in them (`.cpu`), and those of them after its
/// list was finished, while its art was painted on the painting threads and the main one (`.paint`).
void OpenEveryScreenFromTheLobby(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  RunFrame(game, Ahead::kPainted);
  for (auto _ : state) {
    for (const std::string& key : Sight::ScreenKeys()) {
      RestPaintingAhead(game);
      const Opening opening = Open(game, key, Ahead::kPainted);
      state.counters[key] = opening.milliseconds;
      state.counters[key + ".cpu"] = opening.threadMilliseconds;
      state.counters[key + ".paint"] = opening.paintingMilliseconds;
    }
  }
}
BENCHMARK(OpenEveryScreenFromTheLobby)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Where a screen opens from in play: a view of the lobby, or another screen, whose buttons name it.
struct Opener {
  std::string lobbyView;
  std::string screen;
};

/// The lobby's views, each shown by the footer's tab of its name, and the view that shows what lies outside them.
constexpr std::string_view kLobbyViews[] = {"town", "challenge", "campaign", "heroes", "merchant"};
constexpr std::string_view kLobbyOutsideViews = "campaign";

/// What the buttons under the node name, hidden ones too, in their order.
void AddOpened(const Node& node, std::vector<std::string>& keys) {
  if (const Button* button = node.Get<Button>()) keys.insert(keys.end(), button->opens.begin(), button->opens.end());
  for (const auto& child : node.Children()) AddOpened(*child, keys);
}

Node* FindNamed(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children()) {
    if (Node* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

/// Each screen's opener, the lobby's first and then those of the screens that they open, in the order in which a
/// player reaches them: a screen that no button names opens from the lobby's campaign view.
std::vector<std::pair<std::string, Opener>> OpenersOfEveryScreen() {
  std::vector<std::pair<std::string, Opener>> routes;
  std::set<std::string> routed;
  std::deque<std::string> reached;
  const auto reach = [&](const std::vector<std::string>& keys, const Opener& opener) {
    for (const std::string& key : keys) {
      if (!UIManager::HasScreen(key) || !routed.insert(key).second) continue;
      routes.emplace_back(key, opener);
      reached.push_back(key);
    }
  };
  Node* lobby = FindNamed(World::SceneRoot(), "lobby");
  for (const auto& part : lobby->Children()) {
    const bool isView = std::ranges::find(kLobbyViews, part->Name()) != std::end(kLobbyViews);
    std::vector<std::string> keys;
    AddOpened(*part, keys);
    reach(keys, {std::string(isView ? part->Name() : kLobbyOutsideViews), {}});
  }
  for (; !reached.empty(); reached.pop_front()) {
    Node& copy = Prefab("UI/" + reached.front()).InstantiateHidden(World::HiddenRoot());
    std::vector<std::string> keys;
    AddOpened(copy, keys);
    copy.Destroy();
    reach(keys, {{}, reached.front()});
  }
  for (const std::string& key : Sight::ScreenKeys()) reach({key}, {std::string(kLobbyOutsideViews), {}});
  return routes;
}

void ShowLobbyView(std::string_view view) {
  std::string tab = "tab" + std::string(view);
  tab[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(tab[3])));
  Driver().Run("tap " + tab);
}

/// As `OpenEveryScreenFromTheLobby`, but each screen opens from its opener in play, after that has shown for a second
/// (and longer while art is still being painted ahead): the lobby's view whose button names the screen, shown by its
/// footer's tab, or the screen whose button does, opened over the lobby and closed after. Openers come first, so each
/// screen's own first opening is counted before it opens another; a screen that no button names opens from the
/// lobby's campaign view. The same three counters for each screen.
void OpenEveryScreenFromItsOpener(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  RunFrame(game, Ahead::kPainted);
  const std::vector<std::pair<std::string, Opener>> routes = OpenersOfEveryScreen();
  std::string shownView(kLobbyOutsideViews);
  for (auto _ : state) {
    for (const auto& [key, opener] : routes) {
      const std::string& view = opener.lobbyView.empty() ? shownView : opener.lobbyView;
      if (view != shownView) ShowLobbyView(shownView = view);
      const Ref<BaseUI> openerScreen = opener.screen.empty() ? nullptr : UIManager::LoadUI(opener.screen);
      RestPaintingAhead(game);
      const Opening opening = Open(game, key, Ahead::kPainted);
      if (openerScreen) openerScreen->BaseUI::Close();
      state.counters[key] = opening.milliseconds;
      state.counters[key + ".cpu"] = opening.threadMilliseconds;
      state.counters[key + ".paint"] = opening.paintingMilliseconds;
    }
  }
}
BENCHMARK(OpenEveryScreenFromItsOpener)->Unit(benchmark::kMillisecond)->Iterations(1);

/// From the tap on the fight button to the battle's first frame, with its map and figures rasterised: the frame that
/// loads the battle, and the longest frame of its first second.
void EnterCampaignBattle(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  Driver().Run("tap btBattle\nwait 1\ntap scroller/cell0\ntap scroller/cell4\ntap scroller/cell6\ntap scroller/cell8");
  RunFrame(game);
  for (auto _ : state) {
    Driver().Run("tap ui_prepare_battle/btBattle");
    double loading = 0, longest = 0;
    for (int frame = 0; frame < 600 && World::SceneName() != StaticValue::SCENE_GAME; ++frame)
      loading = MillisecondsFor(game);
    for (int frame = 0; frame < 60; ++frame) longest = std::max(longest, MillisecondsFor(game));
    state.counters["load_ms"] = loading;
    state.counters["longest_ms"] = longest;
  }
}
BENCHMARK(EnterCampaignBattle)->Unit(benchmark::kMillisecond)->Iterations(1);

void RestingLobbyFrame(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  for (auto _ : state) RunFrame(game);
}
BENCHMARK(RestingLobbyFrame)->Unit(benchmark::kMillisecond);

/// The same once the art of what may open next has been painted ahead, as far as the budget lets it.
void RestingLobbyFramePaintingAhead(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  RestPaintingAhead(game);
  for (auto _ : state) RunFrame(game, Ahead::kPainted);
}
BENCHMARK(RestingLobbyFramePaintingAhead)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qm
