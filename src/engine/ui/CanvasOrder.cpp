#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

// Which canvases are shown, kept as they show and hide, and the order in which they are drawn.

namespace qm {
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

std::vector<Canvas*> Canvas::AllShown() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : World::Get<ShownCanvases>().all) {
    if (canvas) canvases.push_back(canvas);
  }
  SortByKeys(canvases, DrawingOrderOf, IsDrawnBefore);
  return canvases;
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

}  // namespace qm
