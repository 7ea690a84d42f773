/*
 * Passes each XML file listed under Animations to NodeClip::LoadAll, named by its path below that
 * folder without the extension.
 */
#include <filesystem>

#include "engine/animation/NodeClip.h"
#include "engine/core/Assets.h"

namespace qm {
namespace {

TEST(AnimationsContentTest, EveryClipFileLoads) {
  for (const std::string& path : Assets::List("Animations", ".xml")) {
    NodeClip::LoadAll(std::filesystem::path(path).lexically_relative("Animations").replace_extension().string());
  }
}

}  // namespace
}  // namespace qm
