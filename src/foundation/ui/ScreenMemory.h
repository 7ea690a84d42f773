#pragma once

#include <functional>
#include <vector>

/// Makes a static of a screen, such as the tab it showed last, start each run of the game afresh. Put it beside the
/// variable's definition: `FORGET_EACH_RUN(LBag::curViewIndex)`. Within a run the variable keeps what it is given.
#define FORGET_EACH_RUN(variable) FORGET_EACH_RUN_AT(variable, __LINE__)
#define FORGET_EACH_RUN_AT(variable, line) FORGET_EACH_RUN_NAMED(variable, line)
#define FORGET_EACH_RUN_NAMED(variable, line) \
  [[maybe_unused]] static const bool kIsForgottenEachRun##line = ::qm::ScreenMemory::Remember(variable);

namespace qm {

/// What the screens remember between their openings. `Game` forgets it all when it starts.
class ScreenMemory {
 public:
  /// Keeps the variable's first value, to which `ForgetAll` returns it.
  template <class T>
  static bool Remember(T& variable) {
    Forgetters().push_back([&variable, first = variable] { variable = first; });
    return true;
  }

  static void ForgetAll() {
    for (const auto& forget : Forgetters()) forget();
  }

 private:
  static std::vector<std::function<void()>>& Forgetters() {
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
  }
};

}  // namespace qm
