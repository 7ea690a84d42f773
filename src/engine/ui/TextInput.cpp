/*
 * Holds typed UTF-8 text with a caret counted in bytes, and shows it through one child text for
 * the value and another for the placeholder. Typing and the deleting keys end in `Edit`, which
 * changes the value, moves the caret, refreshes the child texts and then tells the listeners;
 * `SetText` goes round it. Focus is a single reference shared through `Input`, so focusing one
 * field takes it from another.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(TextInput)
REGISTER_ELEMENT(input, TextInput)

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

// In UTF-8 the later bytes of a character have the form 10xxxxxx, so "é" (C3 A9) begins one
// character, not two.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
// Where `char` is signed, bytes of multi-byte characters are negative; the first test keeps them
// from passing for control codes.
bool IsControlCode(char byte) { return (byte >= 0 && byte < ' ') || byte == '\x7f'; }

size_t NextCharacter(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && !BeginsCharacter(text[at])) ++at;
  return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && !BeginsCharacter(text[at])) --at;
  return at;
}

Ref<TextInput>& Focused() { return Input::TypingFocus(); }

}  // namespace

void TextInput::SetText(std::string_view text) {
  value = text;
  caret = value.size();
  Refresh();
}

void TextInput::Focus() {
  Focused() = this;
  caret = value.size();
}

bool TextInput::IsFocused() const { return Focused() == this; }

void TextInput::Type(std::string_view text) {
  std::string accepted;
  for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
    // Counts what was accepted so far too: with a limit of 5 and 4 characters present, typing "ab"
    // adds only "a".
    if (characterLimit > 0 && CountIf(value + accepted, BeginsCharacter) >= characterLimit) break;
    const bool isAllowed =
        content == InputContent::Integer ? text[at] >= '0' && text[at] <= '9' : !IsControlCode(text[at]);
    if (isAllowed) accepted += text.substr(at, NextCharacter(text, at) - at);
  }
  Edit(caret, caret, accepted);
}

void TextInput::Press(Key key) {
  switch (key) {
    case Key::Backspace: return Edit(PreviousCharacter(value, caret), caret, "");
    case Key::Delete: return Edit(caret, NextCharacter(value, caret), "");
    case Key::Left: caret = PreviousCharacter(value, caret); return;
    case Key::Right: caret = NextCharacter(value, caret); return;
    case Key::Home: caret = 0; return;
    case Key::End: caret = value.size(); return;
    case Key::Back: Focused() = nullptr; return;
    // Focus is given up before the listeners run, so one of them may focus a field again.
    case Key::Enter: Focused() = nullptr; return onSubmit(value);
    default: return;
  }
}

void TextInput::Edit(size_t from, size_t to, std::string_view replacement) {
  // Backspace at the start and Delete at the end arrive here as empty ranges, and tell no
  // listener.
  if (from == to && replacement.empty()) return;
  value.replace(from, to - from, replacement);
  caret = from + replacement.size();
  Refresh();
  onValueChanged(value);
}

std::string TextInput::Displayed(std::string_view text) const {
  if (content != InputContent::Password) return EscapeRichText(text);
  std::string dots;
  for (int left = CountIf(text, BeginsCharacter); left > 0; --left) dots += "•";
  return dots;
}

void TextInput::Refresh() {
  inputText->SetText(Displayed(value));
  inputPlaceholder->SetActive(value.empty());
}

void TextInput::OnPointerDown(const PointerEvent&) { Focus(); }

void TextInput::OnShow() {
  Widget::OnShow();
  Refresh();
}

void TextInput::OnHide() {
  Widget::OnHide();
  if (IsFocused()) Focused() = nullptr;
}

void TextInput::Draw(DrawList& list) {
  Widget::Draw(list);
  // The bar shows for the first 0.6 of each second: at 12.5 it is drawn, at 12.8 it is not.
  if (!IsFocused() || std::fmod(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds * 0.6) return;
  const Rect line = inputText->Bounds();
  const float x = std::min(line.min.x + inputText->WidthOf(Displayed(value.substr(0, caret))), line.max.x);
  const Rect bar = Rect::FromCenter({x, 0}, {kCaretWidth, inputText->fontSize * 1.2f});
  list.AddRect(inputText->GetNode().WorldTransform(), bar, {.tint = inputText->color});
}

}  // namespace qm
