/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qm {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-test-XXXXXX";
    // `mkdtemp` writes the final name over the six X's, so it needs a buffer that it may change.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the removal doesn't throw, which would end the program in a destructor.
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace qm
