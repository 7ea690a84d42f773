#pragma once

#include <filesystem>
#include <string_view>

// The player's files hold their progress and their sign-in, so only the player's own account may read them, from the
// moment that each exists.
namespace qm {

/// Creates the folder, and its parents, as needed; the folder itself is for its owner only.
void CreatePrivateFolder(const std::filesystem::path& folder);
/// Creates the file, empty, for its owner only, if it is not there; one that is there is made private.
void CreatePrivateFile(const std::filesystem::path& file);
/// Replaces the file's content, or adds to it. False if it cannot be written.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view text, bool append = false);

}  // namespace qm
