/*
 * Converts colours and gradients to and from text. Parse reads hex digits or a palette name, with
 * an optional opacity after a slash, and answers nothing for bad text; FromText turns that into a
 * ContentError. Gradients are built from the same colour texts.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), bits, 16);
  // Digits that overflow 32 bits set the error, and a stray character stops the reading before the
  // end.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  // Doubles a single digit, so that f becomes ff: "f80" gives 255, 136 and 0. Index 0 is the last
  // digit.
  const auto nibble = [bits](int index) { return static_cast<int>(bits >> 4 * index & 0xf) * 0x11; };
  const auto byte = [bits](int index) { return static_cast<int>(bits >> 8 * index & 0xff); };
  switch (digits.size()) {
    case 3: return Color::FromBytes(nibble(2), nibble(1), nibble(0));
    case 6: return Color::FromBytes(byte(2), byte(1), byte(0));
    case 8: return Color::FromBytes(byte(3), byte(2), byte(1), byte(0));
    default: return std::nullopt;
  }
}

int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  // Splitting at the last slash leaves any earlier one to the recursive call, and opacities
  // multiply: "#ff0000/0.5/0.5" ends at 0.25.
  const size_t slash = text.rfind('/');
  if (slash == std::string_view::npos)
    return text.starts_with('#') ? ParseHex(text.substr(1)) : ColorPalette::FindColor(text);
  const std::optional<Color> color = Parse(text.substr(0, slash));
  const std::optional<double> opacity = ParseNumber(text.substr(slash + 1));
  if (!color || !opacity) return std::nullopt;
  return color->WithAlpha(color->a * static_cast<float>(*opacity));
}

Color Color::FromText(std::string_view text) {
  const std::optional<Color> color = Parse(text);
  if (!color) throw ContentError(fmt::format("unknown colour \"{}\"", text));
  return *color;
}

std::string Color::ToText() const {
  const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
  // Alpha is left out when it rounds to 255, so an opaque colour takes six digits and others
  // eight, both of which ParseHex reads.
  return ToByte(a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, ToByte(a));
}

Gradient Gradient::FromText(std::string_view text) {
  // Palette names come first, so a gradient's name wins over a colour of the same name.
  if (const std::optional<Gradient> named = ColorPalette::FindGradient(text)) return *named;
  const std::vector<std::string_view> colors = Split(text, " ");
  if (colors.empty() || colors.size() > 2) throw ContentError(fmt::format("unknown gradient \"{}\"", text));
  // With a single colour, front and back are the same element and the gradient is plain.
  return {Color::FromText(colors.front()), Color::FromText(colors.back())};
}

std::string Gradient::ToText() const { return top.ToText() + " " + bottom.ToText(); }

}  // namespace qm
