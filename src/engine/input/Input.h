#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace qm {

class TextInput;

/// `Back` is Escape.
NAMED_ENUM(Key, Back, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down, W, A, S, D, C);

/// The pointer and the keyboard. Places are in screen units: 720 x 1280 from the top left, y down.
/// What the window or the driver feeds in takes effect, in order, at the start of the next frame.
namespace Input {

Vec2 PointerPosition();
bool IsPointerDown();
bool IsHeld(Key key);
bool IsAnyKeyHeld();

/// These are true for one frame.
bool WasPointerPressed();
bool WasPointerReleased();
bool WasPressed(Key key);
bool WasReleased(Key key);

/// True while a text input has the caret, so that letters are not taken for steering.
bool IsTyping();
/// The text input that has the caret, which the keys and the typed text go to.
Ref<TextInput>& TypingFocus();

void FeedPointerDown(Vec2 position);
void FeedPointerMove(Vec2 position);
void FeedPointerUp(Vec2 position);
/// Positive notches scroll towards the start of a list.
void FeedWheel(float notches);
/// A key that repeats is fed as pressed again.
void FeedKey(Key key, bool isDown);
void FeedText(std::string text);

}  // namespace Input

}  // namespace qm
