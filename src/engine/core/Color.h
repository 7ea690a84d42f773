#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// Channels run from 0 to 1 and are not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name from the palette, optionally with an opacity: "ink/0.5".
  static std::optional<Color> Parse(std::string_view text);
  /// As `Parse`, but anything else is a `ContentError`.
  static Color FromText(std::string_view text);
  std::string ToText() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
};

struct Gradient {
  Color top;
  Color bottom;

  /// Reads a gradient's name from the palette, one colour, or two colours with a space between them.
  static Gradient FromText(std::string_view text);
  std::string ToText() const;
  bool operator==(const Gradient&) const = default;
};

/// The named colours and gradients of "Theme/palette.json".
namespace ColorPalette {
std::optional<Color> FindColor(std::string_view name);
std::optional<Gradient> FindGradient(std::string_view name);
}  // namespace ColorPalette

}  // namespace qm
