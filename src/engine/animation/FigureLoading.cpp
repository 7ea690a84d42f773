#include "engine/animation/Figure.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/FigureReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Lists.h"

// The figures that are read, each once at first need and then kept by its name, and the names of all there are.
namespace qm {

const Figure& Figure::Load(std::string_view name) {
  static std::map<std::string, Figure, std::less<>> loaded;
  const auto found = loaded.find(name);
  return found != loaded.end() ? found->second : loaded.emplace(name, FigureReader::Read(name)).first->second;
}

bool Figure::Exists(std::string_view name) { return Assets::Exists(FigureReader::PathOf(name)); }

std::vector<std::string> Figure::AllNames() {
  return Mapped(Assets::List("Art/Figures", ".svg"),
                [](const std::string& path) { return std::filesystem::path(path).stem().string(); });
}

}  // namespace qm
