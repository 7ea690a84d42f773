#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace qm {

REGISTER(Canvas)
REGISTER_ELEMENT(canvas, Widget, Canvas)

namespace {

struct ShownCanvases final : System {
  std::vector<Ref<Canvas>> all;
};

/// Sorts as the nodes stand in the tree, the scene before what survives it.
void AddPlaceInTree(const Node& node, std::vector<int>& key) {
  if (!node.Parent()) return key.push_back(&node == &World::SceneRoot() ? 0 : 1);
  AddPlaceInTree(*node.Parent(), key);
  key.push_back(node.SiblingIndex());
}

/// Back to front: by where the canvas is drawn, then as its node stands in the tree.
std::vector<int> DrawingOrderOf(const Canvas* canvas) {
  const auto [layer, order] = canvas->DrawnSorting();
  std::vector<int> key = {ToInt(layer), order};
  AddPlaceInTree(canvas->GetNode(), key);
  return key;
}

bool IsDrawnBefore(const std::vector<int>& key, const std::vector<int>& other) {
  return std::lexicographical_compare(key.begin(), key.end(), other.begin(), other.end());
}

}  // namespace

Canvas* Canvas::Of(const Node& node) {
  Canvas* canvas = node.Get<Canvas>();
  return canvas && canvas->IsShown() ? canvas : nullptr;
}

std::vector<Canvas*> Canvas::AllShown() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : World::Get<ShownCanvases>().all) {
    if (canvas) canvases.push_back(canvas);
  }
  SortByKeys(canvases, DrawingOrderOf, IsDrawnBefore);
  return canvases;
}

std::tuple<SortingLayer, int> Canvas::DrawnSorting() const {
  const Canvas* outer = GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
  if (!outer) return {sortingLayer, sortingOrder};
  const auto [layer, order] = outer->DrawnSorting();
  const bool isOuterHigher = layer != sortingLayer ? layer > sortingLayer : order > sortingOrder;
  return isOuterHigher ? std::tuple(layer, order) : std::tuple(sortingLayer, sortingOrder);
}

void Canvas::Enqueue(RenderQueue& queue) {
  for (Canvas* canvas : AllShown()) {
    if (canvas->GetNode().IsInside(GetNode())) queue.Add(*canvas, canvas->DrawnSorting());
  }
}

void Canvas::OnShow() {
  std::vector<Ref<Canvas>>& shown = World::Get<ShownCanvases>().all;
  std::erase(shown, nullptr);
  shown.push_back(this);
  screen = Atlas::Shared().OpenScreen();
  if (!WidgetAbove()) CoverScreen();
}

void Canvas::OnHide() {
  std::erase(World::Get<ShownCanvases>().all, this);
  Atlas::Shared().CloseScreen(std::exchange(screen, Atlas::kNoScreen));
}

void Canvas::OnParentChanged() {
  if (!WidgetAbove()) return CoverScreen();
  GetNode().SetLocalScale(1);
}

Widget* Canvas::WidgetAbove() const { return GetNode().Parent()->GetInParents<Widget>(); }

void Canvas::CoverScreen() {
  GetNode().SetLocalScale(1.f / (GetNode().Parent()->WorldScale() * kUnitsPerWorldUnit));
  SetPosition({0, 0});
}

}  // namespace qm
