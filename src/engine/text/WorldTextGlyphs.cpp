#include "engine/text/WorldText.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"

// The glyphs that world texts are put together from, each shaped once.

namespace qm {
namespace {

constexpr float kOutline = 4.5f;
constexpr float kLip = 2;

Picture ShapeWhite(std::string_view letters, float size, float outline, float lip) {
  TextStyle style;
  style.size = size;
  style.outline = outline;
  style.shadow = lip;
  style.outlineColor = Color::White();
  return Picture(std::make_shared<ShapedText>(EscapeRichText(letters), style, TextBox()));
}

}  // namespace

const WorldText::Glyph& WorldText::GlyphFor(std::string_view letters) {
  // Damage numbers ask for the same few digits again and again, so a single letter is kept by its code as well as by
  // name. A map's entries stay where they are, so the pointers hold.
  static std::array<const Glyph*, 128> singles{};
  const auto code = static_cast<unsigned char>(letters.empty() ? 0 : letters.front());
  const bool isSingle = letters.size() == 1 && code < singles.size();
  if (isSingle && singles[code]) return *singles[code];
  static std::map<std::string, Glyph, std::less<>> glyphs;
  auto known = glyphs.find(letters);
  if (known == glyphs.end()) {
    known =
        glyphs.emplace(letters, Glyph{ShapeWhite(letters, kEm, kOutline, kLip), ShapeWhite(letters, kEm, 0, 0)}).first;
  }
  if (isSingle) singles[code] = &known->second;
  return known->second;
}

}  // namespace qm
