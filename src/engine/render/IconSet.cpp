/*
 * Makes SVG documents by setting an icon's body, as Body reads it from the package, into one of
 * two templates. An icon that Body does not find gives nullopt before anything is formatted.
 */
#include "engine/render/IconSet.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace qm::IconSet {
namespace {

// Icons are drawn in a square of 512, which these map to a frame of 100.
constexpr const char* kOutlined = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="472">
    <stop stop-color="{1}"/><stop offset="1" stop-color="{2}"/>
  </linearGradient>
  <g transform="scale(0.176) translate(28 28)">
    <g fill="{3}" stroke="{3}" stroke-width="56" stroke-linejoin="round">{0}</g>
    <g fill="url(#fill)">{0}</g>
  </g></svg>)svg";
constexpr const char* kPlain = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g transform="scale(0.19531)" fill="#fff">{0}</g></svg>)svg";

// Only the colour channels are scaled, so a red of 0.2 becomes 51; alpha stays a fraction, as
// rgba() takes it.
std::string Css(const Color& color) {
  return fmt::format("rgba({},{},{},{})", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                     RoundToInt(color.b * 255), color.a);
}

}  // namespace

Rect ViewBox() { return Rect::FromSize({0, 0}, {100, 100}); }  // As both documents above say.

// The body goes in twice, stroked in ink and then filled on top. Half of the 56-wide stroke lies
// outside the shapes, so 512 grows to 568, which times 0.176 just fits the frame of 100.
std::optional<std::string> Outlined(std::string_view icon, const Gradient& fill) {
  const std::optional<std::string> body = Body(icon);
  if (!body) return std::nullopt;
  return fmt::format(kOutlined, *body, Css(fill.top), Css(fill.bottom), Css(kInkColor));
}

std::optional<std::string> PlainWhite(std::string_view icon) {
  const std::optional<std::string> body = Body(icon);
  if (!body) return std::nullopt;
  return fmt::format(kPlain, *body);
}

}  // namespace qm::IconSet
