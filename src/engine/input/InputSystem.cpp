/*
 * Turns queued pointer, wheel, key and text events into state that can be asked for and into calls
 * on the handlers of scene nodes. A press remembers two nodes: the one that takes the press and
 * the one from which a drag may start. Moves may turn the press into a drag, and the release ends
 * both and decides whether it was a click. Keys and text go to the focused text input while there
 * is one.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace qm {
namespace {

/// In screen units. A press that strays less is still a tap.
constexpr float kDragThreshold = 12;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    // The handler classes are unrelated to the component's own base, so only a dynamic cast can
    // find them.
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsShown()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
void Send(const Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (Handler* handler : HandlersOn<Handler>(node)) Guarded([&] { (handler->*hook)(event); });
}

bool IsInteractable(const Node& node) {
  const Widget* widget = node.GetInParents<Widget>();
  return !widget || widget->IsInteractable();
}

bool TakesDrag(const Node& node, const PointerEvent& event) {
  const auto wants = [&](const DragHandler* handler) { return handler->WantsDrag(event); };
  return std::ranges::any_of(HandlersOn<DragHandler>(&node), wants) && IsInteractable(node);
}

Node* NodeAt(Vec2 point) {
  const Widget* hit = Interface::HitTest(point);
  return hit ? &hit->GetNode() : nullptr;
}

}  // namespace

Node* InputSystem::PressTargetAt(Vec2 point) {
  Node* node = NodeAt(point);
  while (node && HandlersOn<PointerHandler>(node).empty()) node = node->Parent();
  // A disabled node is returned too. The press handler then drops it, so a press on a disabled
  // button does not fall through to a parent.
  return node;
}

void InputSystem::Handle(const PointerDown& event) {
  if (state.isPointerDown) return;
  state.pointer = pressPosition = event.position;
  state.isPointerDown = state.wasPointerPressed = true;
  // Cleared before the handlers are called, so that one of them can take the focus for itself.
  focus = nullptr;
  // The node that was hit, not the press target, so that a drag can start on a node that handles
  // no presses.
  dragSource = NodeAt(event.position);
  pressed = PressTargetAt(event.position);
  if (pressed && !IsInteractable(*pressed)) pressed = nullptr;
  Send(pressed, &PointerHandler::OnPointerDown, {event.position, pressPosition, {0, 0}});
}

void InputSystem::Handle(const PointerMove& event) {
  // Taken before the pointer is updated, as the delta is measured from its old place.
  const PointerEvent move{event.position, pressPosition, event.position - state.pointer};
  state.pointer = event.position;
  if (move.delta == Vec2(0)) return;
  // From a press at (100, 100), a move to (108, 108) strays about 11.3 and is no drag yet, while
  // (109, 109) strays about 12.7 and is. The move that begins a drag is also sent on as its first
  // OnDrag.
  if (dragSource && Distance(event.position, pressPosition) > kDragThreshold) BeginDrag(move);
  Send(dragged, &DragHandler::OnDrag, move);
}

void InputSystem::BeginDrag(const PointerEvent& event) {
  // Emptied at once, so that a drag is offered only once in a press, even if nobody wants it.
  Node* node = std::exchange(dragSource, nullptr);
  while (node && !TakesDrag(*node, event)) node = node->Parent();
  if (!node) return;
  dragged = node;
  // If another node takes the drag, the pressed one is told that its press is over and is
  // forgotten, so it gets no second OnPointerUp. If it is the same node, it keeps the press until
  // the release.
  if (pressed != node) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
  Send(dragged, &DragHandler::OnBeginDrag, event);
}

void InputSystem::Handle(const PointerUp& event) {
  if (!state.isPointerDown) return;
  // The last stretch counts as a move, so it can still begin a drag and thereby rule out a click.
  Handle(PointerMove{event.position});
  state.isPointerDown = false;
  state.wasPointerReleased = true;
  const PointerEvent release{event.position, pressPosition, {0, 0}};
  // Decided before OnPointerUp is sent, as that handler may change what lies under the pointer.
  const bool isClick = pressed && !dragged && PressTargetAt(event.position) == pressed && IsInteractable(*pressed);
  Send(pressed, &PointerHandler::OnPointerUp, release);
  if (isClick) Send(pressed, &PointerHandler::OnPointerClick, release);
  Send(dragged, &DragHandler::OnEndDrag, release);
  dragSource = pressed = dragged = nullptr;
}

void InputSystem::Handle(const Wheel& event) {
  for (const Node* node = NodeAt(state.pointer); node; node = node->Parent()) {
    ScrollView* view = node->Get<ScrollView>();
    // A view that returns false passes the wheel on to the next one above it.
    if (view && view->Wheel(event.notches)) return;
  }
}

void InputSystem::Handle(const KeyChange& event) {
  if (!event.isDown) {
    // A key pressed while a text input had the focus was never held, so letting it go reports no
    // release.
    if (state.heldKeys.erase(event.key) > 0) state.releasedKeys.insert(event.key);
  } else if (focus) {
    focus->Press(event.key);
  } else if (state.heldKeys.insert(event.key).second) {
    state.pressedKeys.insert(event.key);
  }
}

void InputSystem::Handle(const Typed& event) {
  if (focus) focus->Type(event.text);
}

}  // namespace qm
