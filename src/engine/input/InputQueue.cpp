#include "engine/input/InputSystem.h"

#include <utility>

namespace qm {

// The events' queue, and the handing of each event to its kind's handler, are compiled here alone.

InputSystem::~InputSystem() = default;

void InputSystem::Queue(Event event) { queue.push_back(std::move(event)); }

void InputSystem::Run(Phase phase) {
  if (phase != Phase::BeginFrame) return;
  state.wasPointerPressed = state.wasPointerReleased = false;
  state.pressedKeys.clear();
  state.releasedKeys.clear();
  for (const Event& event : std::exchange(queue, {})) std::visit([this](const auto& kind) { Handle(kind); }, event);
}

}  // namespace qm
