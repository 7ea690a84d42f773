#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Artwork.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

struct _PangoLayout;

namespace qm {

/// A text broken into lines and fitted to its box, as art that can be rasterised.
class ShapedText final : public Artwork {
 public:
  ShapedText(std::string_view markup, const TextStyle& style, const TextBox& box, const Fonts& fonts = Fonts::Shared());
  /// Shares the other's shaping, as another box would shape it, but starts with no rasters of its own.
  ShapedText(const ShapedText& other);
  /// Compiled once, so that the files that make shaped texts build none of their members' destruction.
  ~ShapedText() override;

  void PaintOn(Cairo* cairo) const override;
  /// Paints only the glyphs and sprites that reach into `part`, which paints the pixels there just as `PaintOn` does.
  void PaintPartOn(Cairo* cairo, const Rect& part) const override;
  Rect Ink() const override { return ink; }
  /// A band for each line of an outlined text, whose stroke costs far more than its pixels.
  int BandsApart() const override;

  float FontSize() const { return style.size * shrink; }
  bool Overflows() const { return overflows; }
  /// True if a word had to be broken in two even a little under the least size.
  bool BreaksAWord() const { return breaksAWord; }
  /// How many characters no font of the game has a glyph for.
  int MissingGlyphs() const;
  /// Whether a text shaped without a box would be shaped just so in this box: it fitted at its full size, without
  /// breaking a word, and fits the box, so that the box would not break its lines or shrink it.
  bool FitsUnchanged(const TextBox& box) const;

  /// The families of all the fonts that texts can use, sorted.
  static std::vector<std::string> FontFamilies();
  /// Has Pango choose, among those fonts, the fonts of a text in a style, as shaping it would, and keep the choice for
  /// when it is shaped; no font is opened.
  static void ChooseFonts(std::string_view markup, const TextStyle& style, const Fonts& fonts);

  /// As fractions of the font size: the height of a capital, and the side of a sprite among the glyphs.
  static constexpr float kCapitalHeight = 0.705f;
  static constexpr float kSpriteSide = 1.15f;
  /// Read by the thread that makes fonts ahead.
  static inline std::atomic<bool> usesJapaneseForms = false;

 private:
  /// A run and the bytes that it takes in the layout's text.
  struct Span {
    TextRun run;
    int begin = 0, end = 0;
  };
  struct Line {
    Vec2 baselineStart{0, 0};
    float fontSize = 0;
  };

  /// Its text set, but not laid out.
  struct Unfitted {};
  ShapedText(Unfitted, std::string_view markup, const TextStyle& style, const Fonts& fonts);
  void SetText(std::string_view markup);
  void Fit(const TextBox& box);
  /// Lays the text out at that fraction of its size, and says whether it fits.
  bool Arrange(const TextBox& box, float fraction);
  /// Lays the text out at the largest whole font size between the two fractions, the first of which fits.
  void ShrinkToFit(const TextBox& box, float fitting, float tooLarge);
  /// Whether a line begins where no line may break, because a word was wider than the line.
  bool BreaksInsideAWord() const;
  void ApplyFonts();
  void PlaceLines();
  float SizeOf(const TextRun& run) const;
  /// The run whose bytes hold the byte at `offset` of the layout's text, if any.
  const TextRun* RunAt(int offset) const;
  template <typename Visitor>
  void ForEachGlyphRun(Visitor visit) const;
  /// Paints all of the text where `part` is null.
  void PaintParts(Cairo* cairo, const Rect* part) const;
  void PaintOutline(Cairo* cairo, const Rect* part) const;
  void SetFill(Cairo* cairo, const TextRun& run, float baseline) const;
  void PaintSprite(Cairo* cairo, const TextRun& run, Vec2 baselineStart, const Rect* part) const;

  TextStyle style;
  /// Left as it was shaped, so texts that shape alike can share it.
  std::shared_ptr<_PangoLayout> layout;
  std::vector<Span> spans;
  std::vector<Line> lines;
  Rect ink;
  float shrink = 1;
  /// It fitted its box at its full size, as it was first laid out.
  bool fitsAtFullSize = false;
  bool overflows = false;
  bool breaksAWord = false;
};

}  // namespace qm
