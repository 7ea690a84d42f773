#pragma once

#include <filesystem>

#include "platform/Service.h"

namespace qm {

/// The folder of the player's files, claimed for as long as this object lives: two games on one save would overwrite
/// each other's progress.
class DataFolder {
 public:
  /// Creates the folder if need be. Throws `std::runtime_error` with a sentence for the player when it cannot be
  /// written or another copy of the game holds it.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int lockFile = -1;
};

}  // namespace qm
