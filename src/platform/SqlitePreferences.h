#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Preferences.h"

struct sqlite3;

namespace qm {

/// Preferences in an SQLite file, one transaction a flush.
class SqlitePreferences final : public Preferences {
 public:
  /// A damaged or empty file is moved out of the way and a new one begun, which, like a file that is not there, is
  /// made by the first flush. Throws `std::runtime_error` with a sentence for the player when the file cannot be used
  /// for any other reason.
  explicit SqlitePreferences(const std::filesystem::path& file);

  /// Where the damaged file went, if there was one.
  const std::optional<std::filesystem::path>& SetAsideFile() const { return setAsideFile; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  /// Reports a failure.
  bool OpenNewFile();
  /// Returns an SQLite result code.
  int OpenAndRead(const std::filesystem::path& file);
  FlushFailure Store(const Changes& changes) override;
  bool StoreOne(const std::string& key, const std::optional<std::string>& value);
  int Execute(const char* sql);
  /// Once for a run of failed flushes.
  void ReportFailure() const;

  std::filesystem::path path;
  /// None until a new file is made.
  std::unique_ptr<sqlite3, Closer> database;
  std::optional<std::filesystem::path> setAsideFile;
  bool hasTable = false;
};

}  // namespace qm
