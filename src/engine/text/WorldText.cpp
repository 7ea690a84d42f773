#include "engine/text/WorldText.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/text/RichText.h"

namespace qm {

REGISTER(WorldText)
REGISTER_ELEMENT(worldText, WorldText)

namespace {

/// In the glyphs' units.
constexpr float kSpriteSide = 46;
constexpr std::string_view kSingleGlyphs = "0123456789+-.,% ";

/// A digit or a sign, or else a whole word, whose letters may join or stack.
std::string_view FirstGlyph(std::string_view text) {
  return text.substr(0, std::max<std::size_t>(text.find_first_of(kSingleGlyphs), 1));
}

}  // namespace

void WorldText::Arrange() {
  arrangedText = text;
  pieces.clear();
  width = 0;
  height = 0;
  // A number, as most of them are, has no tags to read and no bytes to mend.
  const auto isPlainLetter = [](char letter) {
    const auto code = static_cast<unsigned char>(letter);
    return code > 0 && code < 0x80 && letter != '<';
  };
  if (AllOf(text, isPlainLetter)) return AddLetters(text, std::nullopt);
  for (const TextRun& run : ParseRichText(text)) {
    if (!run.sprite.empty()) {
      pieces.push_back({nullptr, run.sprite, std::nullopt, width});
      width += kSpriteSide;
      height = std::max(height, kSpriteSide);
    }
    AddLetters(run.text, run.color);
  }
}

void WorldText::AddLetters(std::string_view letters, std::optional<Color> tint) {
  for (std::string_view rest = letters; !rest.empty(); rest.remove_prefix(FirstGlyph(rest).size())) {
    const Glyph& glyph = GlyphFor(FirstGlyph(rest));
    pieces.push_back({&glyph, {}, tint, width});
    width += glyph.face.Size().x;
    height = std::max(height, glyph.face.Size().y);
  }
}

Vec2 WorldText::Extent() {
  if (text != arrangedText) Arrange();
  return Vec2(width, height) * (size / kEm);
}

void WorldText::Draw(DrawList& list) {
  if (text != arrangedText) Arrange();
  const float scale = size / kEm;
  const Transform2D transform =
      GetNode().WorldTransform() * Transform2D{{scale, 0}, {0, scale}, {-width * scale / 2, 0}};
  const auto draw = [&](const Picture& picture, const Piece& piece, Vec2 room, const Color& tint) {
    list.AddPicture(picture, transform, Rect::FromSize({piece.left, -room.y / 2}, room), {.tint = tint});
  };
  // All outlines come first, so that none covers the face of its neighbour. They fade faster than the faces, through
  // which they would show.
  const Color fadedOutline = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
  for (const Piece& piece : pieces) {
    if (piece.glyph) draw(piece.glyph->outline, piece, piece.glyph->outline.Size(), fadedOutline);
  }
  for (const Piece& piece : pieces) {
    if (piece.glyph) {
      draw(piece.glyph->face, piece, piece.glyph->face.Size(), piece.color.value_or(color).WithAlpha(color.a));
    } else {
      draw(SpriteOf(piece.sprite, sprites), piece, Vec2(kSpriteSide), Color::White().WithAlpha(color.a));
    }
  }
}

}  // namespace qm
