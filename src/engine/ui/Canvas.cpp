/*
 * Finds a canvas's place in the sorting order, queues the shown canvases under a node, and fits an
 * outermost canvas to the screen when its parent changes.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Widget.h"

namespace qm {

REGISTER(Canvas)
REGISTER_ELEMENT(canvas, Widget, Canvas)

Canvas* Canvas::Of(const Node& node) {
  Canvas* canvas = node.Get<Canvas>();
  return canvas && canvas->IsShown() ? canvas : nullptr;
}

std::tuple<SortingLayer, int> Canvas::DrawnSorting() const {
  const Canvas* outer = GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
  if (!outer) return {sortingLayer, sortingOrder};
  const auto [layer, order] = outer->DrawnSorting();
  // The layer decides first, then the order: order 5 inside a canvas drawn at 20 of the same layer
  // is drawn at 20, while order 30 keeps 30.
  const bool isOuterHigher = layer != sortingLayer ? layer > sortingLayer : order > sortingOrder;
  return isOuterHigher ? std::tuple(layer, order) : std::tuple(sortingLayer, sortingOrder);
}

void Canvas::Enqueue(RenderQueue& queue) {
  for (Canvas* canvas : AllShown()) {
    if (canvas->GetNode().IsInside(GetNode())) queue.Add(*canvas, canvas->DrawnSorting());
  }
}

void Canvas::OnParentChanged() {
  if (!WidgetAbove()) return CoverScreen();
  GetNode().SetLocalScale(1);
}

Widget* Canvas::WidgetAbove() const { return GetNode().Parent()->GetInParents<Widget>(); }

void Canvas::CoverScreen() {
  // Cancels the parent's scale: under a parent scaled by 2 it is 1 / 200, which leaves 0.01 in the
  // world.
  GetNode().SetLocalScale(1.f / (GetNode().Parent()->WorldScale() * kUnitsPerWorldUnit));
  SetPosition({0, 0});
}

}  // namespace qm
