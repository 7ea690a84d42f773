#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"

namespace qm {

class ShapedText;
class ShapeCache;
struct TextsApart;

/// Rich text, shaped when first measured or drawn and rasterised when first drawn. Setting what is already set is free,
/// and equal texts share their work.
class TextBlock {
 public:
  // Made, copied and destroyed by code compiled once, so that the files that hold blocks build none of the members';
  // assigning one, which no file does, would be built where it is used.
  TextBlock();
  TextBlock(const TextBlock& other);
  TextBlock(TextBlock&& other) noexcept;
  TextBlock& operator=(const TextBlock& other) = default;
  TextBlock& operator=(TextBlock&& other) noexcept = default;
  ~TextBlock();

  void SetText(std::string_view markup);
  void SetStyle(const TextStyle& style);
  void SetBox(const TextBox& box);
  const std::string& Text() const { return text; }
  const TextStyle& Style() const { return style; }
  /// Shaped through fonts loaded apart from those that all texts share, which close once no block uses them: for the
  /// scripts that one screen alone shows, so that the fonts of the whole game do not keep them.
  void SetFontsApart(bool isOn);

  /// After wrapping and shrinking, without the outline.
  Vec2 Size() const;
  /// The size that it would have in another box; cached as well.
  Vec2 Measure(const TextBox& other) const;
  /// After shrinking.
  float FontSize() const;
  /// True if it does not fit its box even at the least size.
  bool Overflows() const;
  /// True if a word is broken in two, as the last resort of fitting it.
  bool BreaksAWord() const;
  /// How many characters no font of the game can draw.
  int MissingGlyphs() const;

  /// Placed in `area` (y up) by the style's alignment, and by `vertical`: 0 top, 0.5 middle, 1 bottom.
  /// Fade and tint through `paint`, which is free; a new style is rasterised anew.
  void Draw(DrawList& list, const Transform2D& transform, const Rect& area, const Paint& paint = {},
            float vertical = 0.5f) const;

  /// Japanese writes many of the characters that it shares with Chinese in its own way. Holds for texts set later.
  static void UseJapaneseForms(bool isOn);
  /// Has the fonts apart made ahead, off this thread, ready for blocks apart with these texts and the sizes and
  /// weights of their styles, so that shaping them waits for nothing.
  static void ExpectApart(const std::vector<TextBlock>& texts);
  /// Waits until the fonts apart expected are made, by which tests prove that making them opens no font.
  static void FinishFontsApart();

  /// How many texts have been shaped so far, by which tests prove that nothing was.
  static std::size_t ShapeCount();
  /// How many texts shaped through the shared fonts are kept for when they are asked for again, by which tests prove
  /// that they do not pile up.
  static std::size_t KeptCount();

 private:
  const ShapedText& Shaped() const;
  ShapeCache& CacheOfItsFonts() const;

  std::string text;
  TextStyle style;
  TextBox box;
  bool fontsApart = false;
  /// Let go of before `apart`, through whose fonts it was shaped and which close at once only once it has gone: in an
  /// assignment as it comes first, and by hand as the block goes.
  mutable std::shared_ptr<const ShapedText> shaped;
  mutable std::shared_ptr<TextsApart> apart;
};

}  // namespace qm
