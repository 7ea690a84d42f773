#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Lists.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

/// Holds the art of the scene and of what outlasts it, drawn outside any canvas, while the scene is loaded.
struct SceneArt final : System {
  SceneArt() : screen(Atlas::Shared().OpenScene()) {}
  ~SceneArt() override { Atlas::Shared().CloseScene(screen); }
  bool RunsIn(Phase phase) const override { return phase == Phase::SceneUnloaded; }
  void Run(Phase phase) override {
    if (phase != Phase::SceneUnloaded) return;
    Atlas::Shared().LeaveScene(screen);
    screen = Atlas::Shared().OpenScene();
  }

  Atlas::ScreenId screen;
};

}  // namespace

REGISTER(SortingGroup)
template void ListFieldsOf(Renderer&, FieldVisitor&);

void Renderer::Enqueue(RenderQueue& queue) { queue.Add(*this); }

/// The scene is opened first where no frame has drawn it yet, as a battle that starts in its first frame.
void Renderer::KeepSceneArt() {
  World::Get<SceneArt>();
  Atlas::Shared().KeepSceneArt();
}

void SortingGroup::Draw(DrawList& list) {
  RenderQueue queue(RenderQueue::Content::Parts);
  queue.Collect(GetNode(), this);
  queue.Draw(list);
}

void RenderQueue::Add(Renderer& renderer) { Add(renderer, std::tuple(renderer.sortingLayer, renderer.sortingOrder)); }

void RenderQueue::Add(Renderer& renderer, std::tuple<SortingLayer, int> sorting) {
  const auto [layer, order] = sorting;
  const bool stands = content == Content::World && layer == SortingLayer::Default;
  entries.push_back({layer, order, -renderer.GetNode().Depth(), stands ? -renderer.Position().y : 0, &renderer});
}

void RenderQueue::AddOnGround(Renderer& renderer) {
  entries.push_back({std::min(renderer.sortingLayer, SortingLayer::Ground), renderer.sortingOrder,
                     -renderer.GetNode().Depth(), 0, &renderer, &Renderer::DrawOnGround});
}

void RenderQueue::Collect(Node& node, const Renderer* except) {
  if (!node.IsActive()) return;
  const std::size_t sizeBefore = entries.size();
  for (const auto& component : node.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer || renderer == except || !renderer->IsShown()) continue;
    if (!renderer->DrawsChildren()) {
      renderer->Enqueue(*this);
    } else if (!except) {
      entries.resize(sizeBefore);
      return renderer->Enqueue(*this);
    }
  }
  for (const auto& child : node.Children()) Collect(*child);
}

void RenderQueue::Draw(DrawList& list) {
  SortBy(entries,
         [](const Entry& entry) { return std::tuple(entry.layer, entry.order, entry.nearness, entry.lowness); });
  for (const Entry& entry : entries) Guarded([&] { (entry.renderer->*entry.draw)(list); });
}

void DrawRenderers(Node& node, DrawList& list) {
  RenderQueue queue(RenderQueue::Content::Parts);
  queue.Collect(node);
  queue.Draw(list);
}

void DrawWorld(World& world, DrawList& list) {
  const DrawList::Scope scope(list);
  // The camera comes to rest by ever smaller steps, the last of them far below a pixel: on whole pixels they change
  // nothing, and the scenery that rests in the world is laid texel for pixel.
  list.SetViewOnWholePixels(Camera::MainView());
  list.DrawFor(World::Get<SceneArt>().screen);
  RenderQueue queue(RenderQueue::Content::World);
  queue.Collect(world.SceneRoot());
  queue.Collect(world.PersistentRoot());
  queue.Draw(list);
}

}  // namespace qm
