#include "engine/render/IconSet.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "engine/core/Assets.h"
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

/// The build unpacks the package into lines of a name, a tab and a body. Only the bodies asked for are kept; the
/// names are found in one pass over the file, a block at a time.
class IconFile {
 public:
  IconFile() : file(Assets::ShareFolder() / "icons.txt") {
    std::array<char, 1 << 16> block;
    std::string name;
    bool isInName = true;
    for (std::streamoff blockStart = 0; file.read(block.data(), block.size()) || file.gcount() > 0;) {
      const std::string_view read(block.data(), static_cast<std::size_t>(file.gcount()));
      for (std::size_t at = 0; at < read.size();) {
        const std::size_t stop = isInName ? read.find_first_of("\t\n", at) : read.find('\n', at);
        if (isInName) name.append(read.substr(at, stop - at));
        if (stop == std::string_view::npos) break;
        if (read[stop] == '\t') bodyOffsets.emplace(name, blockStart + static_cast<std::streamoff>(stop + 1));
        name.clear();
        isInName = read[stop] == '\n';
        at = stop + 1;
      }
      blockStart += std::ssize(read);
    }
  }

  std::optional<std::string> Body(std::string_view icon) {
    const auto found = bodyOffsets.find(std::string(icon));
    if (found == bodyOffsets.end()) return std::nullopt;
    std::string body;
    file.clear();
    std::getline(file.seekg(found->second), body);
    return body;
  }

 private:
  std::ifstream file;
  std::unordered_map<std::string, std::streamoff> bodyOffsets;
};

std::optional<std::string> Body(std::string_view icon) {
  static IconFile file;
  return file.Body(icon);
}

std::string Css(const Color& color) {
  return fmt::format("rgba({},{},{},{})", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                     RoundToInt(color.b * 255), color.a);
}

}  // namespace

Rect ViewBox() { return Rect::FromSize({0, 0}, {100, 100}); }  // As both documents above say.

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
