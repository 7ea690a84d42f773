#include <benchmark/benchmark.h>

#include <ctime>

#include "app/Game.h"
#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "driver/battle/Skirmish.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace qm {
namespace {

constexpr int kHeroes = 5;
constexpr int kWaveSize = 12;
constexpr float kFrameSeconds = 1.f / 60;

struct LoadedGame : Game {
  LoadedGame() : Game({.seed = 1, .startTime = DateTime()}) { LoadWithoutLogin(); }
};

/// Five heroes who cannot fall, against a new wave whenever the last one has.
class EndlessBattle {
 public:
  explicit EndlessBattle(int waveSize) : waveSize(waveSize) {
    const Fighter hero{.level = 100, .modifiers = {{StatModifierType::ScaleMaxHp, 1e6f}}, .autoCasts = true};
    for (int count = 0; count < kHeroes; ++count) skirmish.AddHero(HeroID::Kenji, hero);
    skirmish.Begin();
    for (int frame = 0; frame < 600; ++frame) Step();  // Fills the pools.
  }

  void Step() {
    if (skirmish.Mode().teamB().empty()) SpawnWave();
    game.Step(kFrameSeconds);
  }

  void Draw() {
    drawList.Begin(kScreenWidth, kScreenHeight, 1);
    DrawWorld(game.GetWorld(), drawList);
  }

  DrawList drawList;

 private:
  void SpawnWave() {
    const std::vector<EnemyID>& kinds = StaticTable<StaticCampaignData>().GetMapData(0)->enemyIDs;
    for (int count = 0; count < waveSize; ++count) {
      skirmish.AddEnemy(Random::Pick(kinds), {.level = 120, .at = Random::InsideUnitCircle() * Vec2(6, 2.5f)});
    }
  }

  LoadedGame game;
  Skirmish skirmish;
  int waveSize;
};

/// One iteration is a second of battle. The argument is the number of units as a wave begins.
void BattleSimulation(benchmark::State& state) {
  EndlessBattle battle(static_cast<int>(state.range()) - kHeroes);
  double unitSeconds = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) battle.Step();
    unitSeconds += Count(GameController::Instance().ActiveUnits());
  }
  using benchmark::Counter;
  state.counters["realtime_factor"] = Counter(1, Counter::kIsIterationInvariantRate);
  state.counters["cost_per_unit"] = Counter(unitSeconds, Counter::kIsRate | Counter::kInvert);
}
BENCHMARK(BattleSimulation)->Arg(kHeroes + kWaveSize)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BattleFrame(benchmark::State& state) {
  EndlessBattle battle(kWaveSize);
  for (int frame = 0; frame < 600; ++frame) {  // Rasterises the art.
    battle.Step();
    battle.Draw();
  }
  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    battle.Step();
    battle.Draw();
    milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    drawCalls = std::max(drawCalls, battle.drawList.Batches().size());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(BattleFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
