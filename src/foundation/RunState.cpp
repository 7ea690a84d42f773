#include "foundation/RunState.h"

#include <stdexcept>
#include <utility>

namespace qm {
namespace {

RunState* current = nullptr;

}  // namespace

RunState::RunState() : previous(std::exchange(current, this)) {}

RunState::~RunState() {
  while (!made.empty()) {
    auto [slot, value] = std::move(made.back());
    made.pop_back();
    values[slot] = nullptr;
    value.reset();  // Whatever it still reads while it goes is there, or made anew.
  }
  current = previous;
}

RunState& RunState::Current() {
  if (!current) throw std::logic_error("No game is running, so there is no state of a run.");
  return *current;
}

int RunState::NewSlot() {
  static int count = 0;
  return count++;
}

}  // namespace qm
