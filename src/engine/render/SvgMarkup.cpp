/*
 * Turns attribute text into numbers, boxes and border widths and back, and answers questions about
 * a document's markup. Some questions are put to the raw text, before any parsing, and may be
 * answered yes too often; the one about an opaque background walks the parsed tree and answers
 * none whenever it cannot tell. To have a changed document painted, its root attributes are set
 * first and the tree is then written out as text again.
 */
#include "engine/render/SvgMarkup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/SvgCulling.h"

namespace qm::svg {
namespace {

/// Whether some element may have an attribute of that name: a quick look at the text, which spares most documents the
/// walks below. It may take other text for one, never the other way round.
bool MayHaveAttribute(std::string_view svg, std::string_view name) {
  constexpr std::string_view kSpaces = " \t\r\n";
  for (std::size_t at = svg.find(name); at != std::string_view::npos; at = svg.find(name, at + 1)) {
    const std::size_t after = svg.find_first_not_of(kSpaces, at + name.size());
    // The space before the name keeps `fill-opacity="1"` from counting as `opacity`; spaces before
    // the equals sign are allowed.
    if (at > 0 && kSpaces.find(svg[at - 1]) != std::string_view::npos && after != std::string_view::npos &&
        svg[after] == '=') {
      return true;
    }
  }
  return false;
}

/// Attributes that may let what lies under a shape show through, or move it off its place.
constexpr std::string_view kSeeThrough[] = {"opacity", "fill-opacity", "style",   "transform",  "clip-path",
                                            "mask",    "filter",       "display", "visibility", "class"};

/// A colour without alpha, or a gradient of such stops.
bool IsOpaquePaint(const pugi::xml_node& root, std::string_view paint) {
  // `#rgb` and `#rrggbb` pass; the forms with alpha have 5 or 9 characters. A named colour such as
  // `white` ends in false below.
  if (paint.starts_with('#')) return paint.size() == 4 || paint.size() == 7;
  if (!paint.starts_with("url(#") || !paint.ends_with(')')) return false;
  // Cuts 5 characters in front and one behind: `url(#sky)` has 9, so 3 are kept, `sky`.
  const std::string id(paint.substr(5, paint.size() - 6));
  // Looks only at direct children of `root`. If none matches, the null node has an empty name and
  // the answer is false.
  const pugi::xml_node gradient = root.find_child_by_attribute("id", id.c_str());
  const std::string_view kind = gradient.name();
  if ((kind != "linearGradient" && kind != "radialGradient") || gradient.attribute("href") ||
      gradient.attribute("xlink:href") || !gradient.child("stop")) {
    return false;
  }
  const auto stops = gradient.children("stop");
  return std::all_of(stops.begin(), stops.end(), [](const pugi::xml_node& stop) {
    constexpr std::string_view kStopSeeThrough[] = {"stop-opacity", "style", "class"};
    // A stop without a colour is black. The null root makes a stop that itself refers to a
    // gradient count as not opaque.
    return HasNone(stop, kStopSeeThrough) && IsOpaquePaint({}, stop.attribute("stop-color").as_string("#000"));
  });
}

}  // namespace

std::vector<float> ReadNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view piece : Split(text, " ,")) {
    // The 0 holds the place of an unreadable piece, so that the numbers after it keep their
    // positions.
    numbers.push_back(static_cast<float>(ParseNumber(piece).value_or(0)));
  }
  return numbers;
}

std::optional<Rect> ReadArea(std::string_view text) {
  const std::vector<float> numbers = ReadNumbers(text);
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Rect::FromSize({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

std::string WriteArea(const Rect& area) {
  return fmt::format("{} {} {} {}", area.min.x, area.min.y, area.Width(), area.Height());
}

Picture::Borders ReadBorders(std::string_view text) {
  const std::vector<float> numbers = ReadNumbers(text);
  // Without this, the remainder below would divide by zero.
  if (numbers.empty()) return {};
  // "4 8" gives 4, 8, 4, 8, and "1 2 3" gives 1, 2, 3, 1.
  const auto at = [&](std::size_t side) { return numbers[side % numbers.size()]; };
  return {at(0), at(1), at(2), at(3)};
}

bool MayHaveOpacity(std::string_view svg) { return MayHaveAttribute(svg, "opacity"); }

bool MayPaintOnLayers(std::string_view svg) {
  constexpr std::string_view kLayered[] = {"opacity", "filter", "mask"};
  return std::any_of(std::begin(kLayered), std::end(kLayered),
                     [&](std::string_view name) { return MayHaveAttribute(svg, name); });
}

void SetRootAttribute(pugi::xml_node root, const char* name, const std::string& value) {
  // The node is only a handle, so the change reaches the caller's document though `root` is passed
  // by value.
  pugi::xml_attribute attribute = root.attribute(name);
  if (!attribute) attribute = root.append_attribute(name);
  attribute.set_value(value.c_str());
}

std::string ToText(const pugi::xml_document& xml) {
  std::ostringstream stream;
  xml.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(stream).str();
}

std::optional<Vec2> StartsWithOpaqueBackground(const pugi::xml_node& root, const Rect& viewBox) {
  constexpr std::string_view kNotPainted[] = {"defs", "linearGradient", "radialGradient", "title", "desc", "metadata"};
  constexpr std::string_view kRootSeeThrough[] = {"opacity", "style", "class"};
  if (!HasNone(root, kRootSeeThrough)) return std::nullopt;
  pugi::xml_node first = root.first_child();
  // A null node, where no painted element is left, has an empty name and fails the test for `rect`
  // below.
  while (first && (first.type() != pugi::node_element ||
                   std::count(std::begin(kNotPainted), std::end(kNotPainted), first.name()) > 0)) {
    first = first.next_sibling();
  }
  if (std::string_view(first.name()) != "rect" || !HasNone(first, kSeeThrough)) return std::nullopt;
  // In user units only.
  std::array<float, 6> numbers{};
  for (std::size_t index = 0; const char* name : {"x", "y", "width", "height", "rx", "ry"}) {
    const char* text = first.attribute(name).as_string("0");
    char* end = nullptr;
    numbers[index++] = std::strtof(text, &end);
    // Text left over, as in `100%` or `12px`, means a unit, whose size in user units is not worked
    // out here.
    if (*end != '\0') return std::nullopt;
  }
  const Rect area = Rect::FromSize({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
  const bool covers = area.min.x <= viewBox.min.x && area.min.y <= viewBox.min.y && area.max.x >= viewBox.max.x &&
                      area.max.y >= viewBox.max.y;
  // A rectangle without a `fill` of its own gives an empty paint, which does not count as opaque.
  if (!covers || !IsOpaquePaint(root, first.attribute("fill").as_string())) return std::nullopt;
  // A radius left out is the other one.
  const float rx = first.attribute("rx") ? numbers[4] : numbers[5];
  const float ry = first.attribute("ry") ? numbers[5] : numbers[4];
  if (rx < 0 || ry < 0) return std::nullopt;
  // A radius reaches at most to the middle of its side: 80 on a width of 100 becomes 50.
  return Vec2(std::min(rx, area.Width() / 2), std::min(ry, area.Height() / 2));
}

}  // namespace qm::svg
