#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, by their path below the resource root.
namespace qm::Assets {

/// The folder of the running program: "bin", both in a build folder and when installed.
const std::filesystem::path& ProgramFolder();
/// "share/quillmoor" beside the program's "bin" folder.
const std::filesystem::path& ShareFolder();
/// The resource root: "assets" in the share folder.
std::filesystem::path Root();
/// Lays a folder over the resource root, for tests and tools that bring content of their own.
void AddOverlay(std::filesystem::path folder);

std::filesystem::path Locate(std::string_view path);
bool Exists(std::string_view path);
/// A missing file is a `ContentError`.
std::string Read(std::string_view path);
/// The sorted paths of all files at any depth below `folder` that end in `extension`, such as ".xml".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace qm::Assets
