/*
 * Brings enlisted widget trees up to date, from the top down. Sizes are asked for through
 * measuring, which caches its answers, while arranging stores a widget's final size before placing
 * its children, as their places are computed from it. Pinned children are placed here from their
 * pins, after the widget has arranged its own content. One flag keeps a layout from starting
 * inside another.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/render/ScreenUnits.h"
#include "engine/ui/Canvas.h"

namespace qm {
namespace {

/// Filling a list's cells invalidates the tree that is being laid out, so it takes more than one pass.
constexpr int kMaxPasses = 4;
constexpr size_t kMaxCachedMeasurements = 6;

size_t workCount = 0;

Vec2 AtLeastZero(Vec2 size) { return {std::max(size.x, 0.f), std::max(size.y, 0.f)}; }

/// The extent of a pinned widget on one axis.
struct Pins {
  std::optional<float> before, after;

  bool Stretches() const { return before && after; }
  float Room(float parent) const { return std::max(parent - before.value_or(0) - after.value_or(0), 0.f); }
  // Pinned on one side, the widget sits against it; on both or neither, it is centred in the room.
  // With a parent of 100, pins of 10 and 20 and a length of 50, the room is 70 and the start 10 +
  // 10 = 20.
  float Start(float parent, float length) const {
    if (before && !after) return *before;
    if (after && !before) return parent - *after - length;
    return before.value_or(0) + (Room(parent) - length) / 2;
  }
};

/// Where a pinned widget is pinned.
struct PinsAcrossAndDown {
  Pins across, down;
};

PinsAcrossAndDown PinsOf(const Widget& widget) {
  const auto orInset = [&](std::optional<float> edge) { return edge ? edge : widget.inset; };
  return {{orInset(widget.left), orInset(widget.right)}, {orInset(widget.top), orInset(widget.bottom)}};
}

}  // namespace

void Layout::Run(Phase phase) {
  if (phase == Phase::Layout) Update();
}

void Layout::Enlist(Widget& root) {
  if (!Contains(pending, &root)) pending.push_back(&root);
}

void Layout::Update() {
  if (isBusy) return;
  // The list is emptied before the work, so that whatever is enlisted meanwhile waits for the next
  // update instead of changing the list being walked.
  const std::vector<Ref<Widget>> enlisted = std::exchange(pending, {});
  // The roots first: laying one out lays out the widgets below it that were enlisted too.
  for (const bool isRoot : {true, false}) {
    for (const Ref<Widget>& widget : enlisted) {
      if (widget && widget->IsActive() && (widget->ParentWidget() == nullptr) == isRoot) Update(*widget);
    }
  }
}

void Layout::Update(Widget& root) {
  if (isBusy) return;
  isBusy = true;
  const Vec2 screen{kScreenWidth, kScreenHeight};
  // Asked anew in each pass, since content filled in by the last one may change what the root
  // measures. A widget inside a tree keeps the size that its parent gave it.
  const auto size = [&] {
    if (root.ParentWidget()) return root.laidOutSize;
    return root.Get<Canvas>() ? screen : Measure(root, screen);
  };
  for (int pass = 0; pass < kMaxPasses && root.needsLayout; ++pass) {
    Guarded([&] { Arrange(root, size()); });
  }
  isBusy = false;
}

bool Layout::SizeIgnoresContent(const Widget& widget) {
  if (!widget.IsPinned() || widget.Get<Canvas>()) return false;
  const auto [across, down] = PinsOf(widget);
  return across.Stretches() && down.Stretches();
}

size_t Layout::WorkCount() { return workCount; }

// May come out negative, and measuring relies on that: a size of 0 with a pad of 10 gives -20, the
// padding negated. Callers that need a real area clamp it themselves.
Rect Layout::InnerArea(const Widget& widget, Vec2 size) {
  const float sides = widget.padX.value_or(widget.pad);
  const float ends = widget.padY.value_or(widget.pad);
  return {{sides, widget.padTop.value_or(ends)}, size - Vec2(sides, widget.padBottom.value_or(ends))};
}

bool Layout::IsPassedOver(const Widget& child, const Widget& parent) {
  return (parent.flow == Flow::Row || parent.flow == Flow::Column) && child.IsVacant();
}

// The least size is applied last, so it wins over a smaller greatest size: a least of 80 and a
// greatest of 50 give 80.
Vec2 Layout::WithinLimits(const Widget& widget, Vec2 size) {
  return {std::max(std::min(size.x, widget.maxWidth), widget.minWidth),
          std::max(std::min(size.y, widget.maxHeight), widget.minHeight)};
}

// A width or height of the widget's own is taken as it is, past the limits. The cache is keyed by
// the room after limiting, so different offers that limit to the same room share one entry.
Vec2 Layout::Measure(Widget& widget, Vec2 room) {
  const auto width = widget.OwnWidth();
  const auto height = widget.OwnHeight();
  if (width && height) return {*width, *height};
  room = {width.value_or(std::min(room.x, widget.maxWidth)), height.value_or(std::min(room.y, widget.maxHeight))};
  for (const Widget::Measurement& known : widget.measurements) {
    if (known.room == room) return known.wanted;
  }

  ++workCount;
  const Vec2 padding = -InnerArea(widget, {0, 0}).Size();
  const Vec2 fitted = WithinLimits(widget, widget.MeasureContent(AtLeastZero(room - padding)) + padding);
  const Vec2 wanted{width.value_or(fitted.x), height.value_or(fitted.y)};
  if (widget.measurements.size() == kMaxCachedMeasurements) widget.measurements.clear();
  widget.measurements.push_back({room, wanted});
  return wanted;
}

void Layout::Arrange(Widget& widget, Vec2 size) {
  if (!widget.needsLayout && widget.laidOutSize == size) return;
  ++workCount;
  // Cleared before the content is arranged, so that an invalidation raised by that work stays set
  // and brings another pass.
  widget.needsLayout = false;
  widget.laidOutSize = size;
  const Rect inner = InnerArea(widget, size);
  widget.ArrangeContent(Rect::FromSize(inner.min, AtLeastZero(inner.Size())));
  for (Widget* child : widget.ChildWidgets()) {
    if (child->IsPinned()) {
      PlacePinned(*child, widget);
    } else if (IsPassedOver(*child, widget)) {
      Place(*child, Rect::FromCenter(size / 2.f, {0, 0}), widget);
    }
  }
}

// Turns an area measured from the parent's top left, y down, into an offset between centres, y up:
// in a parent of 200 by 100, a centre at (50, 20) becomes (-50, 30). The node is moved only when
// that offset changes, so a position set by other means outlasts a layout that changes nothing.
// `keepsPose` holds for one placing only.
void Layout::Place(Widget& widget, const Rect& area, const Widget& parent) {
  const Vec2 place = (area.Center() - parent.laidOutSize / 2.f) * Vec2(1, -1);
  const bool keepsPose = std::exchange(widget.keepsPose, false);
  if (place != widget.place && !keepsPose) widget.GetNode().SetLocalPosition(place + widget.Offset());
  widget.place = place;
  Arrange(widget, area.Size());
}

// Finds the screen in the parent's coordinates by undoing each place on the way up, taking the
// root's centre as the screen's.
Rect Layout::ScreenArea(const Widget& parent) {
  Vec2 center = parent.laidOutSize / 2.f;
  for (const Widget* inner = &parent; inner->ParentWidget(); inner = inner->ParentWidget()) {
    center -= inner->place * Vec2(1, -1);
  }
  return Rect::FromCenter(center, {kScreenWidth, kScreenHeight});
}

void Layout::PlacePinned(Widget& widget, const Widget& parent) {
  if (const Canvas* canvas = widget.Get<Canvas>(); canvas && canvas->coversScreen) {
    return Place(widget, ScreenArea(parent), parent);
  }
  const auto [across, down] = PinsOf(widget);
  const Vec2 outer = parent.laidOutSize;
  const Vec2 room{across.Room(outer.x), down.Room(outer.y)};

  // A badge or a caption may be larger than what it is pinned to.
  const Vec2 limit{across.Stretches() ? room.x : kScreenWidth, down.Stretches() ? room.y : kScreenHeight};
  Vec2 size = across.Stretches() && down.Stretches() ? room : Measure(widget, limit);
  // On a stretched axis the pins decide instead of the measurement, though a size of its own still
  // wins. A width of 100 between pins of 20 in a parent of 300 is centred, starting at 20 + (260 -
  // 100) / 2 = 100.
  if (across.Stretches()) size.x = widget.OwnWidth().value_or(WithinLimits(widget, room).x);
  if (down.Stretches()) size.y = widget.OwnHeight().value_or(WithinLimits(widget, room).y);
  Place(widget, Rect::FromSize({across.Start(outer.x, size.x), down.Start(outer.y, size.y)}, size), parent);
}

}  // namespace qm
