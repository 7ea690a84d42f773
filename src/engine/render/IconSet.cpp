#include "engine/render/IconSet.h"

#include <fmt/format.h>

#include <fstream>
#include <unordered_map>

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

/// The build unpacks the package into lines of a name, a tab and a body. Only the bodies asked for are read.
class IconFile {
 public:
  IconFile() : file(Assets::ShareFolder() / "icons.txt") {
    std::streamoff offset = 0;
    for (std::string line; std::getline(file, line); offset += std::ssize(line) + 1) {
      const std::size_t tab = line.find('\t');
      bodyOffsets.emplace(line.substr(0, tab), offset + tab + 1);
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
