#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

namespace qm {

class Prefab;
class TextBlock;
struct TextBox;

/// Rich text that wraps, and shrinks if it still does not fit. An empty one takes no room. `color` is the letters'.
class Text : public Widget {
 public:
  using Translator = std::function<std::string(std::string_view)>;

  /// The texts of templates go through this. Calling it again, as after a change of language, translates them anew.
  static void SetTranslator(Translator translator);
  /// Changes whenever a translator is set: what was shaped of templates' texts before then may be in another language.
  static int TranslationVersion();

  /// Has the fonts of a screen's texts apart, as its template sets them, made ahead (`TextBlock::ExpectApart`).
  static void ExpectApart(const Prefab& screen);

  Text();
  ~Text() override;

  /// Shown as it is; outside text goes through `EscapeRichText` first.
  void SetText(std::string_view value);
  /// Shown translated, also after the language changes; a translation is then filled with the arguments, as `Format`
  /// fills it.
  void SetKey(std::string_view key, std::vector<FormatArgument> arguments = {});
  const std::string& GetText();
  void SetFontSize(float value);
  void SetAlign(Align value);
  void SetAlign(TextAlign value);
  /// True if it does not fit even at the least size.
  bool Overflows();
  /// True if a word is broken in two to fit.
  bool BreaksAWord();
  /// How many of its characters no font of the game can draw.
  int MissingGlyphs();
  /// The size to which it has shrunk to fit, or `fontSize`.
  float ShownFontSize();
  /// Where its lines stand in its own space, as drawn; empty if it says nothing.
  Rect InkBounds();
  /// How wide another text would be on one line, at the size at which this one is shown.
  float WidthOf(std::string_view markup);

  void Draw(DrawList& list) override;

  float fontSize = 26;
  /// Shrinking stops here.
  float minFontSize = 16;
  FontWeight weight = FontWeight::Black;
  /// Makes each line a gradient from `color` down to this.
  std::optional<Color> colorBottom;
  float outline = 0;
  float shadow = 0;
  bool wraps = true;
  /// Where the lines stand in a widget that is higher than they are; `align` says the same of its width.
  Align verticalAlign = Align::Center;
  /// What `<sprite=N>` shows.
  std::vector<Picture> sprites;
  /// Shaped through fonts of their own, closed when no such text is left: for scripts that one screen alone shows.
  bool fontsApart = false;

 private:
  std::string text;
  bool localize = true;
  /// What a key's translation is filled with.
  std::vector<FormatArgument> arguments;

 protected:
  Vec2 MeasureContent(Vec2 room) override;
  bool IsVacant() const override;
  bool Yields(Flow) const override { return true; }

 private:
  void Assign(std::string_view value, bool isKey, std::vector<FormatArgument> filling = {});
  /// The block with the present text and style.
  TextBlock& Block();
  TextBlock& FittedBlock();
  TextBox BoxOf(Vec2 room) const;
  /// Where the lines stand in a higher box: 0 at its top, 1 at its bottom.
  float VerticalShare() const;

  std::unique_ptr<TextBlock> block;
  /// Which translator the block's text came from; 0 when the text has changed since.
  int translation = 0;

  FIELDS(text, localize, fontSize, minFontSize, weight, colorBottom, outline, shadow, wraps, verticalAlign, sprites,
         fontsApart)
};

}  // namespace qm
