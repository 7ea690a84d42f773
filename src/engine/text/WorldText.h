#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Opacity.h"

namespace qm {

/// One outlined line in the world, centred on its node. It is put together from cached digits and words, so a new
/// number or colour costs nothing: made for damage numbers. Of the rich text tags it heeds `<sprite>` and `<color>`.
class WorldText final : public Renderer, public Opacity {
 public:
  WorldText() { sortingLayer = SortingLayer::Overlay; }
  void Draw(DrawList& list) override;
  /// The width and height of its line at its size, in world units.
  Vec2 Extent();
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  std::string text;
  /// The font size in world units.
  float size = 0.4f;
  /// Its alpha fades the outline and the sprites too.
  Color color = Color::White();
  Color outlineColor = kInkColor;
  std::vector<Picture> sprites;
  FIELDS(text, size, color, outlineColor, sprites)

 private:
  /// Glyphs are shaped at this size, and a text's lengths are in its units.
  static constexpr float kEm = 40;
  /// A digit or a sign, or else a whole word, shaped white, so that a tint gives it any colour.
  struct Glyph {
    Picture outline;
    Picture face;
  };
  struct Piece {
    const Glyph* glyph = nullptr;
    std::string sprite;
    std::optional<Color> color;
    float left = 0;
  };

  static const Glyph& GlyphFor(std::string_view letters);
  void Arrange();
  void AddLetters(std::string_view letters, std::optional<Color> tint);

  std::string arrangedText;
  std::vector<Piece> pieces;
  float width = 0;
  float height = 0;
};

}  // namespace qm
