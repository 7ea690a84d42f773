#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace qm {

/// A started routine, with the chain of inner routines that it is waiting in.
class RunningRoutine {
 public:
  explicit RunningRoutine(Routine routine);
  RunningRoutine(const RunningRoutine&) = delete;
  RunningRoutine& operator=(const RunningRoutine&) = delete;
  ~RunningRoutine();

  bool IsRunning() const { return !isStopped; }
  void Stop();
  void Resume();
  bool IsDue(Wait::Kind kind) const;

  void WaitFor(Wait wait);
  /// Runs the inner routine up to its first wait, and tells whether it has one.
  bool Enter(Routine& inner);
  static void RethrowFrom(const Routine& finished);

 private:
  void ResumeChain();

  std::unique_ptr<Routine> outermost;
  /// From the outermost to the one that waits.
  std::vector<Routine::Coroutine> chain;
  Wait::Kind waitKind = Wait::Kind::RealTime;
  double wakeTime = 0;
  int64_t waitFrame = 0;
  int64_t waitPhysicsStep = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

/// Owns the running routines and resumes them, in the order in which they started.
class Scheduler final : public System {
 public:
  void Add(std::shared_ptr<RunningRoutine> routine) { routines.push_back(std::move(routine)); }
  /// `GameTime` stands for both kinds of timed wait.
  void ResumeDue(Wait::Kind kind);
  /// Called before the triggers of a physics step report, so that a routine which begins to wait for a physics step
  /// while they do waits for the next one, which fills the areas that it opened.
  static void BeginPhysicsStep();

 private:
  void ResumeEachDue(Wait::Kind kind);

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::vector<RunningRoutine*> spareDue;
};

}  // namespace qm
