#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace qm {

class RunningRoutine;

/// What a routine waits for; see the functions below.
struct Wait {
  enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };

  Kind kind;
  float seconds = 0;
};

/// A wait always lasts until the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Goes on at time scale 0.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Resumes after the triggers have reported.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Work that is spread over time: a coroutine that awaits a `Wait` or another routine. It does nothing until
/// `Component::Start` runs it.
///
/// Write it as a member function that takes its arguments by value, never as a capturing lambda. Whoever starts it, it
/// is not resumed once the object that it is a member of is gone.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class RunningRoutine;
  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

struct Routine::promise_type {
  /// Runs the inner routine at once, and suspends the outer one only if the inner one waits.
  struct InnerAwaiter {
    bool await_ready() const { return false; }
    bool await_suspend(Coroutine outer);
    void await_resume() const;

    Routine inner;
  };

  promise_type() = default;
  template <class Self, class... Rest>
    requires std::is_base_of_v<Object, Self>
  explicit promise_type(Self& self, Rest&...) : self(&self) {}

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }
  std::suspend_always await_transform(Wait wait) const;
  InnerAwaiter await_transform(Routine inner) const { return {std::move(inner)}; }

  Owner self = Owner::Forever();
  RunningRoutine* running = nullptr;
  std::exception_ptr error;
};

/// Asks once a frame, beginning at once.
Routine Until(std::function<bool()> isMet);

/// Names a started routine or delayed action. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  /// A routine may stop itself; it then runs on to its next wait and ends there.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> running;
};

}  // namespace qm
