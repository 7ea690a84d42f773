/*
 * Gives free functions over the world's InputSystem. The questions read its state directly, while
 * the Feed functions only queue an event, so what is fed does not show in the answers until the
 * system runs at the start of a frame. Nothing is stored here.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace qm::Input {
namespace {

InputSystem& Events() { return World::Get<InputSystem>(); }

}  // namespace

Vec2 PointerPosition() { return Events().state.pointer; }
bool IsPointerDown() { return Events().state.isPointerDown; }
bool IsHeld(Key key) { return Events().state.heldKeys.contains(key); }
bool IsAnyKeyHeld() { return !Events().state.heldKeys.empty(); }
bool WasPointerPressed() { return Events().state.wasPointerPressed; }
bool WasPointerReleased() { return Events().state.wasPointerReleased; }
bool WasPressed(Key key) { return Events().state.pressedKeys.contains(key); }
bool WasReleased(Key key) { return Events().state.releasedKeys.contains(key); }
bool IsTyping() { return TypingFocus() != nullptr; }
// Handed out by reference, so that assigning to it moves the caret. A new press clears the same
// field.
Ref<TextInput>& TypingFocus() { return Events().focus; }

void FeedPointerDown(Vec2 position) { Events().Queue(InputSystem::PointerDown{position}); }
void FeedPointerMove(Vec2 position) { Events().Queue(InputSystem::PointerMove{position}); }
void FeedPointerUp(Vec2 position) { Events().Queue(InputSystem::PointerUp{position}); }
void FeedWheel(float notches) { Events().Queue(InputSystem::Wheel{notches}); }
void FeedKey(Key key, bool isDown) { Events().Queue(InputSystem::KeyChange{key, isDown}); }
void FeedText(std::string text) { Events().Queue(InputSystem::Typed{std::move(text)}); }

}  // namespace qm::Input
