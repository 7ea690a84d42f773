#include "engine/render/IconSet.h"

#include <array>
#include <fstream>
#include <unordered_map>

#include "engine/core/Assets.h"

// The icon package's file: where each icon's body lies in it, and the bodies read from there as they are asked for.

namespace qm::IconSet {
namespace {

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

}  // namespace

std::optional<std::string> Body(std::string_view icon) {
  static IconFile file;
  return file.Body(icon);
}

}  // namespace qm::IconSet
