#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

void EnterLateLobby() { Driver().Run("newgame\nlategame\nwait 1"); }

/// A frame up to its finished draw list, its art painted.
void RunFrame(Game& game) {
  static DrawList list;
  game.Step(kFrame);
  list.Begin(kScreenWidth, kScreenHeight, 1);
  DrawWorld(game.GetWorld(), list);
  PaintQueue::Settle();
}

double MillisecondsFor(Game& game) {
  const Stopwatch::time_point start = Stopwatch::now();
  RunFrame(game);
  const std::chrono::duration<double, std::milli> spent = Stopwatch::now() - start;
  return spent.count();
}

double MillisecondsToOpen(Game& game, const std::string& key) {
  const Stopwatch::time_point start = Stopwatch::now();
  const Ref<BaseUI> screen = UIManager::LoadUI(key);
  RunFrame(game);
  const std::chrono::duration<double, std::milli> spent = Stopwatch::now() - start;
  if (screen) screen->BaseUI::Close();
  RunFrame(game);
  return spent.count();
}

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

}  // namespace

}  // namespace qm
