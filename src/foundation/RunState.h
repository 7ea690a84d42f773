#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qm {

/// What one run of the game holds beyond its services and its world: the roots of the tables and the save, what the
/// lobby hands to a battle, the tab that a screen showed last. `Game` makes it before anything else and drops it after
/// everything else, so every run starts from the first values and nothing of one run reaches the next.
/// Each value is declared where it is used, as a `PerRun`.
class RunState {
 public:
  /// Becomes the current one.
  RunState();
  /// Drops the values in the reverse order of their making, and hands back to the one that was current before: a game
  /// that fails to start leaves the running one as it was.
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  /// Throws `std::logic_error` while no game is running.
  static RunState& Current();

  /// A slot for a value that every run keeps for itself. Called once for each `PerRun`.
  static int NewSlot();

  /// The value in that slot, which `make` fills on first use.
  template <class T>
  T& At(int slot, const std::function<T()>& make) {
    if (slot >= static_cast<int>(values.size())) values.resize(slot + 1, nullptr);
    if (!values[slot]) {
      auto value = std::make_shared<T>(make());
      values[slot] = value.get();
      made.emplace_back(slot, std::move(value));
    }
    return *static_cast<T*>(values[slot]);
  }

 private:
  /// By slot; null for a value not made yet.
  std::vector<void*> values;
  /// The owners, in the order of making, with their slots.
  std::vector<std::pair<int, std::shared_ptr<void>>> made;
  RunState* previous;
};

/// A variable of which each run of the game has its own, starting from the same first value:
/// `static inline PerRun<int> curViewIndex{kInventory};`. It reads and assigns like the value, and `->` reaches
/// through a pointer that it holds. It may only be used while a game runs.
template <class T>
class PerRun {
 public:
  PerRun()
    requires std::default_initializable<T>
      : PerRun(T{}) {}
  explicit PerRun(T first) : make([first = std::move(first)] { return first; }) {}
  /// For a value that each run makes anew, such as a save that a pointer holds.
  static PerRun MadeBy(std::function<T()> maker) { return PerRun(std::move(maker), 0); }
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& Get() const { return RunState::Current().At<T>(slot, make); }
  operator T&() const { return Get(); }  // NOLINT(google-explicit-constructor): it stands for the value.
  /// As a held pointer or `std::optional` tests.
  explicit operator bool() const
    requires(!std::is_arithmetic_v<T> && std::constructible_from<bool, T&>)
  {
    return static_cast<bool>(Get());
  }

  PerRun& operator=(T value) {
    Get() = std::move(value);
    return *this;
  }
  template <class U>
  bool operator==(const U& other) const {
    return Get() == other;
  }

  decltype(auto) operator->() const {
    if constexpr (IsPointerLike) {
      return Get();  // The language goes on through the pointer's own `->`.
    } else {
      return &Get();
    }
  }
  decltype(auto) operator*() const {
    if constexpr (IsPointerLike) {
      return *Get();
    } else {
      return Get();
    }
  }

 private:
  static constexpr bool IsPointerLike = std::is_pointer_v<T> || requires(T& value) { value.operator->(); };

  PerRun(std::function<T()> maker, int) : make(std::move(maker)) {}

  int slot = RunState::NewSlot();
  std::function<T()> make;
};

}  // namespace qm
