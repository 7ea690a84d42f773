/*
 * Moves content that is longer than its view, by drag, wheel, code or its own momentum. OnFrame
 * measures the speed of a drag, glides to `glideTarget` or coasts on `velocity`; a coast that has
 * become slow ends in a glide, which leads back between the ends. These motions change `scroll`
 * through Shift, which asks for a new layout and tells the listeners. Layout in turn reports the
 * lengths to SetLengths and then moves the children's area by `scroll`.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(ScrollView)
REGISTER_ELEMENT(scroll, ScrollView)

namespace {

constexpr float kUnitsPerNotch = 120;
/// How much of a drag beyond an end moves the content.
constexpr float kGive = 0.35f;
/// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrake = 30;
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

// Exponential, so that two short frames slow a motion as much as one long frame.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView() {
  flow = Flow::Column;
  mask = true;
}

float ScrollView::MaxScroll() {
  UpdateLayout();
  return maxScroll;
}

void ScrollView::SetScroll(float value) { MoveTo(value, false); }

void ScrollView::GlideTo(float value) { MoveTo(value, true); }

float ScrollView::Progress() { return InverseLerp(0, MaxScroll(), scroll); }

void ScrollView::SetProgress(float value) { SetScroll(value * MaxScroll()); }

void ScrollView::ScrollTo(Widget& target, bool glides) {
  const Vec2 fromMiddle = FromScreen(target.ScreenCenter());
  MoveTo(scroll + (Axis() == 0 ? fromMiddle.x : -fromMiddle.y), glides);
}

void ScrollView::MoveTo(float value, bool glides) {
  // A hidden view does not know its length yet; its next layout brings it between its ends.
  if (IsActive()) value = std::clamp(value, 0.f, MaxScroll());
  velocity = 0;
  glideTarget.reset();
  if (glides) {
    glideTarget = value;
  } else {
    Shift(value);
  }
}

bool ScrollView::IsMoving() const { return isDragged || velocity != 0 || glideTarget; }

bool ScrollView::Wheel(float notches) {
  if (!scrolls || !IsInteractable() || MaxScroll() <= 0) return false;
  // Counts from the target of a running glide, so that quick notches add up: three towards the
  // end, from 0, aim at 360 if the content is that long.
  GlideTo(glideTarget.value_or(scroll) - notches * kUnitsPerNotch);
  return true;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 travel = event.position - event.pressPosition;
  // Accepts up to two units across for each one along: 10 along and 20 across still scrolls.
  return scrolls && maxScroll > 0 && std::abs(travel[Axis()]) * 2 >= std::abs(travel[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  isDragged = true;
  velocity = 0;
  glideTarget.reset();
  scrollLastFrame = scroll;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragged) return;
  const float wanted = scroll - event.delta[Axis()];
  // Movement between the ends or back towards them is free, and only the part beyond an end is
  // damped. With the end at 500, a drag from 490 to 520 arrives at 500 + 20 * 0.35 = 507.
  const float free = std::clamp(wanted, std::min(scroll, 0.f), std::max(scroll, maxScroll));
  Shift(Lerp(free, wanted, kGive));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  isDragged = false;
  // MoveTo clamps the target, so this leads back to the nearer end. Between the ends `velocity` is
  // kept, and OnFrame coasts on it.
  if (scroll < 0 || scroll > maxScroll) GlideTo(scroll);
}

void ScrollView::OnHide() {
  Widget::OnHide();
  isDragged = false;
  velocity = 0;
  // A glide jumps to its target, without telling the listeners of onScrolled.
  if (glideTarget) scroll = *std::exchange(glideTarget, std::nullopt);
}

void ScrollView::OnFrame() {
  const float seconds = Time::RealDelta();
  if (!IsMoving() || seconds <= 0) return;
  if (isDragged) {
    // Blends with the earlier speed, so that one uneven frame does not decide the throw. Holding
    // still brings it towards 0 within a few frames.
    velocity = Lerp(velocity, (scroll - std::exchange(scrollLastFrame, scroll)) / seconds, 0.6f);
  } else if (glideTarget) {
    Glide(seconds);
  } else if (Input::WasPointerPressed() && Contains(FromScreen(Input::PointerPosition()))) {
    GlideTo(scroll);
  } else {
    Coast(seconds);
  }
}

void ScrollView::Glide(float seconds) {
  const float target = std::clamp(*glideTarget, 0.f, maxScroll);
  const float distance = (scroll - target) * Decay(kSpring, seconds);
  const bool arrives = std::abs(distance) < kRestingDistance;
  // Cleared before Shift, so that a glide started by a listener of onScrolled is not wiped out.
  if (arrives) glideTarget.reset();
  Shift(arrives ? target : target + distance);
}

void ScrollView::Coast(float seconds) {
  const bool isBeyondEnd = scroll < 0 || scroll > maxScroll;
  velocity *= Decay(isBeyondEnd ? kBrake : kFriction, seconds);
  if (std::abs(velocity) < kRestingSpeed) return GlideTo(scroll);
  Shift(scroll + velocity * seconds);
}

void ScrollView::Shift(float value) {
  if (std::exchange(scroll, value) == value) return;
  Invalidate();
  onScrolled();
}

void ScrollView::SetLengths(float content, float view) {
  viewLength = view;
  maxScroll = std::max(content - view, 0.f);
  // A moving view is left alone, or a drag beyond an end would be cut short by the next layout.
  if (!IsMoving()) scroll = std::clamp(scroll, 0.f, maxScroll);
}

Vec2 ScrollView::MeasureAll(Vec2 room) {
  room[Axis()] = kUnlimited;
  return Widget::MeasureContent(room);
}

Vec2 ScrollView::MeasureContent(Vec2 room) {
  Vec2 wanted = MeasureAll(room);
  wanted[Axis()] = std::min(wanted[Axis()], room[Axis()]);
  return wanted;
}

void ScrollView::ArrangeContent(const Rect& area) {
  const int axis = Axis();
  SetLengths(MeasureAll(area.Size())[axis], area.Size()[axis]);
  Rect content = area;
  // The area grows by what can be scrolled: 0 to 300 with a maxScroll of 200, scrolled by 50,
  // becomes -50 to 450.
  content.min[axis] -= scroll;
  content.max[axis] += maxScroll - scroll;
  Widget::ArrangeContent(content);
}

bool ScrollView::Yields(Flow along) const { return (along == Flow::Row) == (Axis() == 0) || Widget::Yields(along); }

}  // namespace qm
