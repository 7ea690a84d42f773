#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/text/WorldText.h"

namespace qm {
namespace {

constexpr int kFigures = 40;
constexpr int kParticles = 500;
constexpr int kLabels = 100;
constexpr int kWarmUpFrames = 120;

/// A battle busier than any in the game, all of it on the screen. Half of its labels are damage numbers that change in
/// every frame, and half are texts of the interface.
class CrowdedScene {
 public:
  CrowdedScene() {
    AddEffects();
    AddFigures();
    AddLabels();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Frame();
  }

  void Frame() {
    for (const Ref<WorldText>& number : numbers) number->text = std::to_string(++damage);
    world.Step(1 / 60.f);
    list.Begin(kScreenWidth, kScreenHeight, 1);
    DrawWorld(world, list);
  }

  std::size_t Quads() const { return list.QuadVertexCount() / 4; }

  World world;
  DrawList list;
  std::size_t particles = 0;

 private:
  static Node& Place(const std::string& xml, int slot) {
    Node& node = Prefab::Define("Bench/" + xml, xml).Instantiate();
    node.SetPosition({slot % 5 * 1.3f - 2.6f, slot / 5 % 10 * 1.1f - 5.5f});
    return node;
  }

  void AddEffects() {
    const char* kinds[] = {"flame", "cloud", "aura", "whirlwind", "fireField"};
    for (int slot = 0; particles < kParticles; ++slot) {
      Place(fmt::format("<effect kind='{}'/>", kinds[slot % std::size(kinds)]), slot);
      world.StepFor(2);
      Frame();
      particles = Quads();
    }
  }

  void AddFigures() {
    const std::vector<std::string> files = Assets::List("Art/Figures", ".svg");
    for (int slot = 0; slot < kFigures; ++slot) {
      const std::filesystem::path file = files[slot * files.size() / kFigures];
      Place(fmt::format("<figure figure='{}' clip='move'/>", file.stem().string()), slot);
    }
  }

  void AddLabels() {
    std::string texts;
    for (int slot = 0; slot < kLabels / 2; ++slot) {
      numbers.emplace_back(Place("<worldText/>", slot).Get<WorldText>());
      texts += fmt::format("<text text='Lv. {}' height='24'/>", slot);
    }
    Prefab::Define("Bench/labels", "<canvas><column>" + texts + "</column></canvas>").Instantiate();
  }

  std::vector<Ref<WorldText>> numbers;
  int damage = 1000;
};

/// All that the CPU does for a frame before the GPU takes over. The budget is 1.5 ms and 40 batches, which the window
/// draws in as many draw calls or fewer.
void CrowdedFrame(benchmark::State& state) {
  CrowdedScene scene;
  for (auto _ : state) scene.Frame();
  state.counters["particles"] = scene.particles;
  state.counters["quads"] = scene.Quads();
  state.counters["batches"] = scene.list.Batches().size();
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
