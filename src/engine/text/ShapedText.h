#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Artwork.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"

struct _PangoContext;
struct _PangoFontMap;
struct _PangoLayout;

namespace qm {

/// The fonts that texts are shaped and drawn with. All texts share one set, open for the whole game; a set apart loads
/// its own and closes them when it goes, for the scripts that one screen alone shows.
class Fonts {
 public:
  static const Fonts& Shared();
  /// A set apart.
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

 private:
  friend class ShapedText;
  explicit Fonts(_PangoFontMap* map);

  _PangoFontMap* map;
  _PangoContext* context;
  bool isApart;
};

/// A text broken into lines and fitted to its box, as art that can be rasterised.
class ShapedText final : public Artwork {
 public:
  ShapedText(std::string_view markup, const TextStyle& style, const TextBox& box, const Fonts& fonts = Fonts::Shared());

  void PaintOn(Cairo* cairo) const override;
  Rect Ink() const override { return ink; }

  float FontSize() const { return style.size * shrink; }
  bool Overflows() const { return overflows; }
  /// True if a word had to be broken in two even a little under the least size.
  bool BreaksAWord() const { return breaksAWord; }
  /// How many characters no font of the game has a glyph for.
  int MissingGlyphs() const;

  /// The families of all the fonts that texts can use, sorted.
  static std::vector<std::string> FontFamilies();

  static inline bool usesJapaneseForms = false;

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
  template <typename Visitor>
  void ForEachGlyphRun(Visitor visit) const;
  void PaintOutline(Cairo* cairo) const;
  void SetFill(Cairo* cairo, const TextRun& run, float baseline) const;
  void PaintSprite(Cairo* cairo, const TextRun& run, Vec2 baselineStart) const;

  TextStyle style;
  std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
  std::vector<Span> spans;
  std::vector<Line> lines;
  Rect ink;
  float shrink = 1;
  bool overflows = false;
  bool breaksAWord = false;
};

}  // namespace qm
