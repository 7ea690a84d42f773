/*
 * Connects coroutines to the `RunningRoutine` that drives them: a wait is recorded there, and an
 * awaited routine is entered there. Handles hold only weak references, so they count a routine
 * that is gone as not running.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace qm {

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
  running->WaitFor(wait);
  return {};
}

// False resumes the outer routine at once, as the inner one finished without waiting.
bool Routine::promise_type::InnerAwaiter::await_suspend(Coroutine outer) {
  return outer.promise().running->Enter(inner);
}

// An inner routine's exception surfaces here, at the outer one's `co_await`.
void Routine::promise_type::InnerAwaiter::await_resume() const { RunningRoutine::RethrowFrom(inner); }

Routine Until(std::function<bool()> isMet) {
  while (!isMet()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RunningRoutine> routine = running.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<RunningRoutine> routine = running.lock()) routine->Stop();
}

}  // namespace qm
