#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ScreenOpeners.h"
#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Interface.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

void EnterLateLobby() { Driver().Run(kLateLobby); }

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

/// As `OpenEveryScreenFromTheLobby`, but each screen opens from its opener in play (`OpenFromEachOpener`), after that
/// has shown for a second (and longer while art is still being painted ahead). The same three counters for each screen.
void OpenEveryScreenFromItsOpener(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  RunFrame(game, Ahead::kPainted);
  Driver driver;
  for (auto _ : state) {
    OpenFromEachOpener(driver, [&](const std::string& key) {
      RestPaintingAhead(game);
      const Opening opening = Open(game, key, Ahead::kPainted);
      state.counters[key] = opening.milliseconds;
      state.counters[key + ".cpu"] = opening.threadMilliseconds;
      state.counters[key + ".paint"] = opening.paintingMilliseconds;
    });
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
