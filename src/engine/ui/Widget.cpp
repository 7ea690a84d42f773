/*
 * Ties a widget's node to the place and size that layout gives it, and decides how far a change
 * must spread. `Invalidate` marks a widget and climbs until a widget can take the change alone or
 * has no widget above it; that one is enlisted with `Layout`. `UpdateLayout` does pending work at
 * once, from the top down, for callers that need a current size or position. Moves by code or
 * tweens are kept as an offset from `place`, the position that layout last gave.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Lists.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace qm {

REGISTER(Widget)
REGISTER_ELEMENT(box, Widget)
template void ListFieldsOf(Widget&, FieldVisitor&);

namespace {

// Looks through plain nodes to the widgets below them, but stops at each widget found, whose own
// children are its concern. An inactive node hides all below it.
void CollectWidgets(const Node& parent, std::vector<Widget*>& widgets) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (Widget* widget = child->Get<Widget>()) {
      widgets.push_back(widget);
    } else {
      CollectWidgets(*child, widgets);
    }
  }
}

}  // namespace

Vec2 Widget::Size() {
  UpdateLayout();
  return laidOutSize;
}

Rect Widget::Bounds() const { return Rect::FromCenter({0, 0}, laidOutSize); }

Rect Widget::ContentBounds() const {
  const Rect inner = Layout::InnerArea(*this, laidOutSize);
  // The inner area is measured from the top left corner with y down, while the node's space is
  // centred with y up. For a widget of 100 by 40 with 10 of padding at the top only, the centre
  // (50, 25) becomes (0, -5).
  return Rect::FromCenter((inner.Center() - laidOutSize / 2.f) * Vec2(1, -1), inner.Size());
}

Rect Widget::ScreenRect() {
  UpdateLayout();
  return (Canvas::ScreenView() * GetNode().WorldTransform()).Apply(Bounds());
}

Vec2 Widget::ScreenCenter() { return ScreenRect().Center(); }

Vec2 Widget::FromScreen(Vec2 point) const { return GetNode().ToLocal(Canvas::ScreenView().Inverse().Apply(point)); }

void Widget::MoveToScreen(Vec2 point) {
  // A pending layout could still move the node or those above it, so it comes before the new
  // position.
  UpdateLayout();
  SetPosition(Canvas::ScreenView().Inverse().Apply(point));
}

// Goes by way of the screen, since the interface and the world are seen through different views.
Vec2 Widget::WorldPoint() { return Camera::MainView().Inverse().Apply(ScreenCenter()); }

void Widget::MoveToWorldPoint(Vec2 point) { MoveToScreen(Camera::MainView().Apply(point)); }

Vec2 Widget::Offset() const { return GetNode().LocalPosition() - place; }

void Widget::SetOffset(Vec2 offset) {
  keepsPose = false;
  GetNode().SetLocalPosition(place + offset);
}

Tween Widget::SlideTo(Vec2 offset, float seconds) {
  return Tween::Value(this, 0, 1, seconds,
                      [this, from = Offset(), offset](float t) { SetOffset(Lerp(from, offset, t)); });
}

void Widget::SetWidth(float value) {
  // An unset width differs from every number, so giving one for the first time also asks for
  // layout.
  if (std::exchange(width, value) != value) Invalidate();
}

void Widget::SetHeight(float value) {
  if (std::exchange(height, value) != value) Invalidate();
}

void Widget::Invalidate() {
  needsLayout = true;
  measurements.clear();
  if (Widget* parent = ParentWidget()) {
    parent->InvalidateForChild();
  } else if (IsActive()) {
    World::Get<Layout>().Enlist(*this);
  }
}

// What changed inside a widget whose size and place do not follow from what it holds is laid out again from that
// widget, which spares the widgets above it. Until it has been laid out, and during a layout, all are.
void Widget::InvalidateForChild() {
  Layout& layout = World::Get<Layout>();
  if (needsLayout || layout.IsBusy() || !Layout::SizeIgnoresContent(*this)) return Invalidate();
  needsLayout = true;
  measurements.clear();
  if (IsActive()) layout.Enlist(*this);
}

void Widget::UpdateLayout() {
  if (Widget* parent = ParentWidget()) {
    parent->UpdateLayout();
    // `InvalidateForChild` may have enlisted this widget without marking those above, so their
    // update can leave it pending.
    if (needsLayout && Layout::SizeIgnoresContent(*this)) World::Get<Layout>().Update(*this);
  } else if (needsLayout) {
    World::Get<Layout>().Update(*this);
  }
}

Widget* Widget::ParentWidget() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetInParents<Widget>() : nullptr;
}

std::vector<Widget*> Widget::ChildWidgets() const {
  std::vector<Widget*> widgets;
  CollectWidgets(GetNode(), widgets);
  return widgets;
}

bool Widget::IsInteractable() const {
  const Widget* parent = ParentWidget();
  return interactable && (!parent || parent->IsInteractable());
}

float Widget::InheritedAlpha() const {
  const Widget* parent = ParentWidget();
  // Shares multiply: 0.5 inside a parent of 0.5 gives 0.25.
  return alpha * (parent ? parent->InheritedAlpha() : 1);
}

bool Widget::CatchesPointer() const { return blocks || Get<PointerHandler>() || Get<DragHandler>(); }

void Widget::Draw(DrawList& list) {
  if (background) list.AddSliced(background, GetNode().WorldTransform(), Bounds(), {.tint = color});
}

bool Widget::Contains(Vec2 point) const { return Bounds().Contains(point); }

void Widget::OnShow() { Invalidate(); }

void Widget::OnHide() {
  // A parent that is itself no longer active is left alone; it asks for layout when it is shown
  // again.
  if (Widget* parent = ParentWidget(); parent && parent->IsActive()) parent->Invalidate();
}

void Widget::OnChildrenChanged() { Invalidate(); }

void Widget::OnParentChanged() {
  const Widget* parent = ParentWidget();
  // In a row, column or grid the widget drops its offset and takes the place it is given.
  // Elsewhere, or when pinned, an offset from the old `place` remains and sets `keepsPose`.
  // `SetOffset` clears that flag, so it must come before the next line.
  if (parent && parent->flow != Flow::Box && !IsPinned()) SetOffset({0, 0});
  keepsPose = Offset() != Vec2(0);
  Invalidate();
}

Vec2 Widget::MeasureContent(Vec2 room) { return Layout::MeasureChildren(*this, room); }

void Widget::ArrangeContent(const Rect& area) { Layout::ArrangeChildren(*this, area); }

bool Widget::Yields(Flow along) const {
  return AnyOf(Layout::FlowingChildren(*this), [&](const Widget* child) { return Layout::CanYield(*child, along); });
}

}  // namespace qm
