/*
 * Decides whether the log is on, writes its lines and throws for failed assertions.
 */
#include "foundation/DebugCustom.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace qm::DebugCustom {

bool IsEnabled() {
#ifdef NDEBUG
  return false;
#else
  // Read once; later changes to the environment have no effect.
  static const bool isEnabled = std::getenv("QUILLMOOR_LOG") != nullptr;
  return isEnabled;
#endif
}

void WriteLine(Level level, std::string_view line) {
  // Ordered like Level, whose value is the index.
  constexpr std::string_view kPrefixes[] = {"log", "log warning", "log error"};
  fmt::print(stderr, "{}: {}\n", kPrefixes[static_cast<int>(level)], line);
}

void Fail(std::string_view message) { throw std::logic_error(std::string(message)); }

}  // namespace qm::DebugCustom
