#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "EndlessBattle.h"

namespace qm {
namespace {

/// One iteration is a second of battle. The argument is the number of units as a wave begins. The real-time factor
/// is counted both by the processor's time and by the clock's.
void BattleSimulation(benchmark::State& state) {
  EndlessBattle battle(static_cast<int>(state.range()) - kBenchHeroes);
  double unitSeconds = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) battle.Step();
    unitSeconds += Count(GameController::Instance().ActiveUnits());
  }
  if (battle.IsOver()) return state.SkipWithError("The battle's clock ran out.");
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  using benchmark::Counter;
  state.counters["realtime_factor_cpu"] = Counter(1, Counter::kIsIterationInvariantRate);
  state.counters["realtime_factor_wall"] = static_cast<double>(state.iterations()) / wall.count();
  state.counters["cost_per_unit"] = Counter(unitSeconds, Counter::kIsRate | Counter::kInvert);
}
BENCHMARK(BattleSimulation)->Arg(kBenchHeroes + kBenchWaveSize)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// What the processor spends on a frame before any drawing: a step and the building of its draw list. Counts the list's
/// batches, which the renderer draws in as few calls as it can (see `WindowBattleFrame`).
void BattleFrame(benchmark::State& state) {
  EndlessBattle battle(kBenchWaveSize);
  for (int frame = 0; frame < 600; ++frame) {  // Rasterises the art.
    battle.Step();
    battle.Draw();
  }
  std::vector<double> milliseconds;
  size_t batches = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    battle.Step();
    battle.Draw();
    milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    batches = std::max(batches, battle.drawList.Batches().size());
  }
  std::ranges::sort(milliseconds);
  state.counters["list_cpu_ms_p99"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["list_batches_most"] = static_cast<double>(batches);
}
BENCHMARK(BattleFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
