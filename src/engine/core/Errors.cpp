#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <utility>

namespace qm {
namespace {

/// Nobody collects the reports while the game is played, so only the first ones are kept.
constexpr size_t kMostKeptReports = 100;

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)), namesItsPlace(true) {}

void ReportError(std::string_view message) {
  fmt::print(stderr, "error: {}\n", message);
  if (Reports().size() < kMostKeptReports) Reports().emplace_back(message);
}

std::vector<std::string> TakeErrorReports() { return std::exchange(Reports(), {}); }

}  // namespace qm
