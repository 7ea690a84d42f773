#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qm {

class Text;

NAMED_ENUM(InputContent, Any, Integer, Password);

/// One line of typed text, which is never read as markup. A tap gives it the caret.
class TextInput final : public Widget, public PointerHandler {
 public:
  const std::string& GetText() const { return value; }
  /// Tells no listener.
  void SetText(std::string_view text);
  void Focus();
  bool IsFocused() const;

  /// What the keyboard does while it has the caret.
  void Type(std::string_view text);
  void Press(Key key);

  void OnPointerDown(const PointerEvent& event) override;
  void Draw(DrawList& list) override;

  Signal<std::string> onValueChanged;
  /// On Enter.
  Signal<std::string> onSubmit;

  /// In characters; 0 for none.
  int characterLimit = 0;
  InputContent content = InputContent::Any;

  void OnShow() override;
  void OnHide() override;

 private:
  void Edit(std::size_t from, std::size_t to, std::string_view replacement);
  std::string Displayed(std::string_view text) const;
  void Refresh();

  std::string value;
  /// In bytes.
  std::size_t caret = 0;
  Ref<Text> inputText;
  Ref<Text> inputPlaceholder;

  FIELDS(characterLimit, content, inputText, inputPlaceholder)
};

}  // namespace qm
