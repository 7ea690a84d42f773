#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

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

void EnterLateLobby() { Driver().Run("newgame\nlategame\nwait 1"); }

/// Whether frames paint the art of screens that may open next, as the window's frames do.
enum class Ahead { kNot, kPainted };

/// A frame up to its finished draw list, its art painted. Gives the milliseconds spent painting, from the finished
/// list to its art in the textures.
double RunFrame(Game& game, Ahead ahead = Ahead::kNot) {
  static DrawList list;
  game.Step(kFrame);
  list.Begin(kScreenWidth, kScreenHeight, 1);
  DrawWorld(game.GetWorld(), list);
  if (ahead == Ahead::kPainted) ArtAhead::PaintAfter(list);
  const Stopwatch::time_point start = Stopwatch::now();
  PaintQueue::Settle();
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

/// As a player opens them, with the art of what may open next painted ahead: each screen's first opening after the
/// lobby has shown for a second, and longer while art is still being painted ahead. Three counters for each screen:
/// milliseconds to its first frame, the main thread's processor time in them (`.cpu`), and those of them after its
/// list was finished, while its art was painted on the painting threads and the main one (`.paint`).
void OpenEveryScreenFromTheLobby(benchmark::State& state) {
  constexpr int kRestingFrames = 60, kMostRestingFrames = 600;
  Game game({.seed = 1});
  EnterLateLobby();
  RunFrame(game, Ahead::kPainted);
  for (auto _ : state) {
    for (const std::string& key : Sight::ScreenKeys()) {
      for (int frame = 0; frame < kMostRestingFrames && (frame < kRestingFrames || PaintQueue::IsPaintingAhead());
           ++frame) {
        RunFrame(game, Ahead::kPainted);
      }
      const Opening opening = Open(game, key, Ahead::kPainted);
      state.counters[key] = opening.milliseconds;
      state.counters[key + ".cpu"] = opening.threadMilliseconds;
      state.counters[key + ".paint"] = opening.paintingMilliseconds;
    }
  }
}
BENCHMARK(OpenEveryScreenFromTheLobby)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  constexpr int kMostFrames = 600;
  Game game({.seed = 1});
  EnterLateLobby();
  for (int frame = 0; frame < kMostFrames && (frame < 60 || PaintQueue::IsPaintingAhead()); ++frame) {
    RunFrame(game, Ahead::kPainted);
  }
  for (auto _ : state) RunFrame(game, Ahead::kPainted);
}
BENCHMARK(RestingLobbyFramePaintingAhead)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qm
