/*
 * Answers questions by walking the node trees of the shown canvases, once pending layout is done
 * so that places and sizes are current. A walk stops at a nested canvas, which has its own turn in
 * the drawing order. Lists run back to front, so the searches go through them in reverse and the
 * first match is the frontmost.
 */
#include "engine/ui/Interface.h"

#include <cmath>
#include <ranges>

#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace qm::Interface {
namespace {

/// Below this a widget is squashed flat, as a popup is before it springs open.
constexpr float kLeastDeterminant = 1e-9f;

bool IsInSameCanvas(const Node& child) { return child.IsActive() && !Canvas::Of(child); }

// Asks the children, last first, before the widget itself. A widget that ignores the pointer takes
// its whole subtree out, as does a mask that the point misses; without a mask, children outside
// their parent's bounds can still be hit. Where nothing here catches the point, null lets the
// search go on to what lies behind.
Widget* HitTest(const Node& node, Vec2 point) {
  if (std::abs(node.WorldTransform().Determinant()) < kLeastDeterminant) return nullptr;
  Widget* widget = node.Get<Widget>();
  const bool isInside = widget && widget->Contains(widget->FromScreen(point));
  if (widget && (widget->ignoresPointer || (widget->mask && !isInside))) return nullptr;
  for (const auto& child : node.Children() | std::views::reverse) {
    if (Widget* hit = IsInSameCanvas(*child) ? HitTest(*child, point) : nullptr) return hit;
  }
  return isInside && widget->IsEnabled() && widget->CatchesPointer() ? widget : nullptr;
}

void Collect(const Node& node, std::vector<Widget*>& widgets) {
  if (Widget* widget = node.Get<Widget>()) widgets.push_back(widget);
  for (const auto& child : node.Children()) {
    if (IsInSameCanvas(*child)) Collect(*child, widgets);
  }
}

}  // namespace

void UpdateLayout() { World::Get<Layout>().Update(); }

std::size_t LayoutCount() { return Layout::WorkCount(); }

std::vector<Widget*> Widgets() {
  UpdateLayout();
  std::vector<Widget*> widgets;
  for (const Canvas* canvas : Canvas::AllShown()) Collect(canvas->GetNode(), widgets);
  return widgets;
}

Widget* HitTest(Vec2 point) {
  UpdateLayout();
  const std::vector<Canvas*> canvases = Canvas::AllShown();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Widget* hit = HitTest(canvas->GetNode(), point)) return hit;
  }
  return nullptr;
}

Widget* Find(std::string_view path) {
  const std::vector<Widget*> widgets = Widgets();
  for (Widget* widget : widgets | std::views::reverse) {
    if (Matches(widget->GetNode(), path)) return widget;
  }
  return nullptr;
}

// Climbs from the node, striking off names from the end of the path and passing over nodes that
// don't match. For "a/c", a node c under b under a strikes c, skips b, strikes a, and matches.
bool Matches(const Node& node, std::string_view path) {
  // A path names no node without a name.
  if (node.Name().empty() || !path.ends_with(node.Name())) return false;
  std::vector<std::string_view> names = Split(path, "/");
  if (names.empty() || names.back() != node.Name()) return false;
  for (const Node* above = &node; above && !names.empty(); above = above->Parent()) {
    if (above->Name() == names.back()) names.pop_back();
  }
  return names.empty();
}

}  // namespace qm::Interface
