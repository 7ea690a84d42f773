/*
 * Times frames of a screen that holds a list, first left alone and then scrolled before each
 * frame. Both benchmarks build a ListScreen ahead of their timed loop, then call its Frame, which
 * steps the world and draws it into a draw list.
 */
#include <benchmark/benchmark.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

/// A screen with a list of quest-like rows.
class ListScreen {
 public:
  explicit ListScreen(int rows) {
    Prefab::Define("Bench/row",
                   R"(<card><tile style="gold" picture="UI/star"/><text grow="1"/><button text="Go"/></card>)");
    const Prefab screen =
        Prefab::Define("Bench/list", R"(<screen title="List"><list cell="Bench/row" grow="1"/></screen>)");
    list = screen.Instantiate().GetInChildren<ListView>();
    // The same few texts at any length, so that only the list's own cost differs.
    list->ShowNodes(list, rows,
                    [](Node& row, int index) { row.GetInChildren<Text>()->SetText(std::to_string(index % 20)); });
    // Runs one frame during construction, so that the timed loops start from a screen already
    // stepped and drawn once.
    Frame();
  }

  void Frame() {
    world.Step(1 / 60.f);
    drawList.Begin(kScreenWidth, kScreenHeight, 1);
    DrawWorld(world, drawList);
  }

  // Declared first, so it is destroyed last, after the list reference is released.
  World world;
  DrawList drawList;
  Ref<ListView> list;
};

void UnchangedInterface(benchmark::State& state) {
  ListScreen screen(20);
  // Read after the screen's first frame, so that the differences below leave out its construction.
  const size_t layouts = Interface::LayoutCount();
  const size_t shapings = TextBlock::ShapeCount();
  for (auto _ : state) screen.Frame();
  // A total over all iterations, not a figure for each frame.
  state.counters["layouts"] = Interface::LayoutCount() - layouts;
  state.counters["shapings"] = TextBlock::ShapeCount() - shapings;
}
BENCHMARK(UnchangedInterface)->Unit(benchmark::kMicrosecond);

void ScrollList(benchmark::State& state) {
  ListScreen screen(state.range());
  for (auto _ : state) {
    // Moves on by 20 each iteration, and goes back to 0 once Progress reaches 1, so the scrolling
    // continues however many iterations run.
    screen.list->SetScroll(screen.list->Progress() < 1 ? screen.list->Scroll() + 20 : 0);
    screen.Frame();
  }
}
BENCHMARK(ScrollList)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
