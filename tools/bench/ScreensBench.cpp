#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Interface.h"
#include "foundation/Game.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

void EnterLateLobby() { Driver().Run("newgame\nlategame\nwait 1"); }

/// A frame up to its finished draw list.
void RunFrame(Game& game) {
  static DrawList list;
  game.Step(kFrame);
  list.Begin(kScreenWidth, kScreenHeight, 1);
  DrawWorld(game.GetWorld(), list);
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

void RestingLobbyFrame(benchmark::State& state) {
  Game game({.seed = 1});
  EnterLateLobby();
  for (auto _ : state) RunFrame(game);
}
BENCHMARK(RestingLobbyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qm
