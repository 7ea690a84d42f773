#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A template, table, picture or stored text is not what the code expects.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
  /// The message begins with "file:line:".
  ContentError(std::string_view file, int line, std::string_view message);

  bool NamesItsPlace() const { return namesItsPlace; }

 private:
  bool namesItsPlace = false;
};

/// Tells of a fault in the program or its content on stderr. The game goes on; a test or a play script fails.
void ReportError(std::string_view message);
/// The reports made since the last call.
std::vector<std::string> TakeErrorReports();

/// The safety net around each call from the engine into the game.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

}  // namespace qm
