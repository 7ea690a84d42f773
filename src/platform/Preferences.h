#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace qm {

/// What kept the last flush from the disk.
enum class FlushFailure { None, DiskFull, NotWritable };

/// Small values by key: the save parts and the player's settings. Reached with `Service<Preferences>()`.
/// Changes stay in memory until `Flush`. This base stores nothing; see `SqlitePreferences`.
class Preferences {
 public:
  virtual ~Preferences() = default;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

  /// Stores every change or none. After a failure the changes stay pending and go out with the next flush.
  bool Flush();
  bool HasPendingChanges() const { return !pending.empty(); }
  bool HasFailedFlush() const { return failure != FlushFailure::None; }
  FlushFailure LastFailure() const { return failure; }
  /// How many flushes have stored changes: each is one write of the save file.
  int StoredFlushes() const { return storedFlushes; }

 protected:
  /// A key without a value is to be deleted.
  using Changes = std::map<std::string, std::optional<std::string>>;

  virtual FlushFailure Store(const Changes&) { return FlushFailure::None; }

  std::map<std::string, std::string, std::less<>> values;

 private:
  Changes pending;
  FlushFailure failure = FlushFailure::None;
  int storedFlushes = 0;
};

}  // namespace qm
