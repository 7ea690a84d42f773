/*
 * Finds and reads the game's files through a stack of folders, with the resource root at the
 * bottom and overlays above it. Locate picks the topmost layer that has a path, and Exists and
 * Read go through it, so an overlay's file hides the one below. List instead gathers from all
 * layers.
 */
#include "engine/core/Assets.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "engine/core/Errors.h"

namespace qm::Assets {
namespace {

namespace fs = std::filesystem;

/// The last one is on top.
std::vector<fs::path>& Layers() {
  static std::vector<fs::path> layers = {Root()};
  return layers;
}

}  // namespace

const fs::path& ProgramFolder() {
  // Linux keeps a link to the running program here, so the result does not depend on the working
  // directory.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

const fs::path& ShareFolder() {
  static const fs::path folder = ProgramFolder().parent_path() / "share" / "quillmoor";
  return folder;
}

fs::path Root() { return ShareFolder() / "assets"; }

void AddOverlay(fs::path folder) { Layers().push_back(std::move(folder)); }

fs::path Locate(std::string_view path) {
  for (size_t layer = Layers().size() - 1; layer > 0; --layer) {
    if (fs::exists(Layers()[layer] / path)) return Layers()[layer] / path;
  }
  // The root is not checked, so the path returned may lead to nothing.
  return Layers().front() / path;
}

bool Exists(std::string_view path) {
  // With an error code to fill, the check answers false on failure instead of throwing.
  std::error_code unreadable;
  return fs::is_regular_file(Locate(path), unreadable);
}

std::string Read(std::string_view path) {
  if (!Exists(path)) throw ContentError(fmt::format("there is no file \"{}\"", path));
  const fs::path location = Locate(path);
  std::string text(fs::file_size(location), '\0');
  // Fails if the file yields fewer bytes than its size promised, so a partial text is not
  // returned.
  if (!std::ifstream(location, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw ContentError(fmt::format("cannot read \"{}\"", path));
  }
  return text;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // The set both sorts the paths and merges a file that several layers have.
  std::set<std::string> paths;
  for (const fs::path& layer : Layers()) {
    if (!fs::is_directory(layer / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(layer / folder)) {
      const bool matches = entry.is_regular_file() && entry.path().native().ends_with(extension);
      // Relative to its layer, so that it can be handed to Read, which then chooses the layer
      // itself.
      if (matches) paths.insert(entry.path().lexically_relative(layer));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace qm::Assets
