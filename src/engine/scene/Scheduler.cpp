#include "engine/scene/Scheduler.h"

#include <utility>

#include "engine/core/Lists.h"

namespace qm {
namespace {

/// Three frames of a sixtieth must cover 0.05 s although floats round.
constexpr double kTimeTolerance = 1e-5;

int64_t physicsStepsBegun = 0;

/// How many routines wait for each kind, stopped ones too until they go, so that a round which none waits for is
/// skipped; and how many have stopped since the stopped ones were last let go.
int waitingFor[4] = {};
int stoppedSinceLetGo = 0;

int& WaitingFor(Wait::Kind kind) { return waitingFor[static_cast<int>(kind)]; }

}  // namespace

RunningRoutine::RunningRoutine(Routine routine)
    : outermost(std::make_unique<Routine>(std::move(routine))), chain{outermost->coroutine} {
  chain.back().promise().running = this;
  ++WaitingFor(waitKind);
}

RunningRoutine::~RunningRoutine() { --WaitingFor(waitKind); }

void RunningRoutine::Stop() {
  if (!std::exchange(isStopped, true)) ++stoppedSinceLetGo;
  if (isExecuting) return;
  chain.clear();
  outermost.reset();
}

void RunningRoutine::Resume() {
  if (!AllOf(chain, [](Routine::Coroutine link) { return link.promise().self.IsAlive(); })) return Stop();
  isExecuting = true;
  ResumeChain();
  isExecuting = false;
  if (chain.empty()) Guarded([this] { RethrowFrom(*outermost); });
  if (chain.empty() || isStopped) Stop();
}

void RunningRoutine::ResumeChain() {
  while (!chain.empty() && !isStopped) {
    const Routine::Coroutine innermost = chain.back();
    innermost.resume();
    if (!innermost.done()) return;
    chain.pop_back();
  }
}

bool RunningRoutine::IsDue(Wait::Kind kind) const {
  if (isStopped || isExecuting) return false;
  if (kind == Wait::Kind::PhysicsStep) return waitKind == kind && waitPhysicsStep < physicsStepsBegun;
  if (kind != Wait::Kind::GameTime) return waitKind == kind;
  if (waitFrame == Time::Frame()) return false;
  if (waitKind == Wait::Kind::RealTime) return Time::RealNow() >= wakeTime;
  return waitKind == Wait::Kind::GameTime && Time::Now() >= wakeTime;
}

void RunningRoutine::WaitFor(Wait wait) {
  --WaitingFor(waitKind);
  ++WaitingFor(wait.kind);
  waitKind = wait.kind;
  waitFrame = Time::Frame();
  waitPhysicsStep = physicsStepsBegun;
  wakeTime = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeTolerance;
}

bool RunningRoutine::Enter(Routine& inner) {
  inner.coroutine.promise().running = this;
  chain.push_back(inner.coroutine);
  inner.coroutine.resume();
  if (!inner.coroutine.done()) return true;
  chain.pop_back();
  return false;
}

void RunningRoutine::RethrowFrom(const Routine& finished) {
  if (const std::exception_ptr error = finished.coroutine.promise().error) std::rethrow_exception(error);
}

void Scheduler::BeginPhysicsStep() { ++physicsStepsBegun; }

void Scheduler::ResumeDue(Wait::Kind kind) {
  if (kind == Wait::Kind::GameTime || WaitingFor(kind) > 0) ResumeEachDue(kind);
  if (kind == Wait::Kind::EndOfFrame && std::exchange(stoppedSinceLetGo, 0) > 0)
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Scheduler::ResumeEachDue(Wait::Kind kind) {
  // Chosen first, so that a routine which begins to wait during this round is left for the next. The list is kept
  // between rounds; a round begun by a routine of this one makes a list of its own.
  std::vector<RunningRoutine*> due = std::move(spareDue);
  due.clear();
  for (const auto& routine : routines) {
    if (routine->IsDue(kind)) due.push_back(routine.get());
  }
  for (RunningRoutine* routine : due) {
    if (routine->IsRunning()) routine->Resume();
  }
  spareDue = std::move(due);
}

}  // namespace qm
