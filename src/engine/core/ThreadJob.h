#pragma once

#include <functional>

namespace qm {

/// One job run on a thread of its own, as `std::async` runs one: what the job captures is let go of on the thread that
/// finishes it or lets it go, and what it threw is thrown there. The job hands its result over through what it
/// captures. Compiled once here, so that a file that starts a job instantiates none of the threads' machinery.
class ThreadJob {
 public:
  ThreadJob() = default;
  /// Starts the job at once.
  explicit ThreadJob(std::function<void()> job);
  ThreadJob(ThreadJob&& other) noexcept;
  /// Waits for the job that this one held, if any.
  ThreadJob& operator=(ThreadJob&& other) noexcept;
  /// Waits for the job, if it is still running.
  ~ThreadJob();

  /// True from the start until `Finish`.
  bool IsPending() const;
  /// True once a pending job has ended.
  bool IsDone() const;
  /// Waits until a pending job ends.
  void Wait() const;
  /// Waits until the job ends, and throws what it threw. The job is no longer pending.
  void Finish();

 private:
  struct Running;
  /// Owned, and null once finished: held by hand, as a smart pointer would be instantiated in each file that includes
  /// this one.
  Running* running = nullptr;
};

}  // namespace qm
