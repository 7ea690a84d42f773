/*
 * Walks the nodes below a canvas depth first, each widget before its children, handing its view,
 * alpha, grey and mask down to them. Nodes without a widget pass the walk on, or are drawn as the
 * world's are where no widget lies below.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

// How a canvas draws the widgets below it, and what among them draws as the world does.

namespace qm {
namespace {

void DrawNode(Node& node, DrawList& list, const Transform2D& view);

void DrawChildren(Node& node, DrawList& list, const Transform2D& view) {
  for (const auto& child : node.Children()) {
    // A shown canvas further in is queued by itself, so drawing it here would draw it twice.
    if (child->IsActive() && !Canvas::Of(*child)) DrawNode(*child, list, view);
  }
}

void DrawWidget(Widget& widget, DrawList& list, Transform2D view) {
  // Nothing below it is drawn either.
  if (widget.alpha <= 0) return;
  Node& node = widget.GetNode();
  const DrawList::Scope scope(list);
  if (const float scale = widget.DrawnScale(); scale != 1) {
    // Scales about the node's own position: at 3 with scale 0.9, 0.3 + 2.7 is 3 again.
    view = view * Transform2D::FromPose(node.Position() * (1 - scale), 0, Vec2(scale));
    list.SetView(view);
  }
  list.Inherit(Color::White().WithAlpha(widget.alpha), widget.IsDrawnGrey() ? 1 : 0);
  // Out of view or disabled, it is skipped, but its children are still walked.
  if (widget.IsEnabled() && list.IsVisible(node.WorldTransform(), widget.Bounds())) widget.Draw(list);
  if (widget.mask) list.Clip(node.WorldTransform(), widget.Bounds());
  DrawChildren(node, list, view);
}

void DrawNode(Node& node, DrawList& list, const Transform2D& view) {
  if (Widget* widget = node.Get<Widget>()) return DrawWidget(*widget, list, view);
  if (!node.GetInChildren<Widget>()) return DrawRenderers(node, list);
  // The canvas's own node comes here too; without the `DrawsChildren` check it would draw itself
  // without end.
  if (Renderer* renderer = node.Get<Renderer>(); renderer && renderer->IsShown() && !renderer->DrawsChildren()) {
    renderer->Draw(list);
  }
  DrawChildren(node, list, view);
}

}  // namespace

Transform2D Canvas::ScreenView() {
  return {{kUnitsPerWorldUnit, 0}, {0, -kUnitsPerWorldUnit}, {kScreenWidth / 2, kScreenHeight / 2}};
}

void Canvas::Draw(DrawList& list) {
  const DrawList::Scope scope(list);
  list.SetView(ScreenView());
  list.DrawFor(screen);
  // The walk that draws that widget skips this canvas, so its fade is taken here.
  if (const Widget* above = WidgetAbove()) list.Inherit(Color::White().WithAlpha(above->InheritedAlpha()));
  DrawNode(GetNode(), list, ScreenView());
}

}  // namespace qm
