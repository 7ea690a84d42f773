#pragma once

#include <string_view>

#include "engine/core/Format.h"

/// The developer's log on stderr. It is silent unless the environment variable QUILLMOOR_LOG is set, and always in
/// release builds. A line here never fails a test; a fault of the program or its content calls for `ReportError`.
/// With arguments the message is a pattern for `Format`: `DebugCustom::Log("[Save] parts={0}", count)`.
namespace qm::DebugCustom {

enum class Level { Info, Warning, Error };

bool IsEnabled();
void WriteLine(Level level, std::string_view line);
[[noreturn]] void Fail(std::string_view message);

template <class... Args>
void Write(Level level, std::string_view message, const Args&... args) {
  if (!IsEnabled()) return;
  if constexpr (sizeof...(args) == 0) {
    WriteLine(level, message);
  } else {
    WriteLine(level, Format(message, args...));
  }
}

template <class... Args>
void Log(std::string_view message, const Args&... args) {
  Write(Level::Info, message, args...);
}

template <class... Args>
void LogWarning(std::string_view message, const Args&... args) {
  Write(Level::Warning, message, args...);
}

template <class... Args>
void LogError(std::string_view message, const Args&... args) {
  Write(Level::Error, message, args...);
}

/// Throws `std::logic_error` unless `condition` holds, in every build.
inline void Assert(bool condition, std::string_view message = "Assertion failed") {
  if (!condition) Fail(message);
}

template <class First, class... Rest>
void Assert(bool condition, std::string_view message, const First& first, const Rest&... rest) {
  if (!condition) Fail(Format(message, first, rest...));
}

}  // namespace qm::DebugCustom
