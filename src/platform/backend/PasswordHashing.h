#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

/// Threads that do nothing but hash passwords, or wait for the processes that hash them, so that a flood of sign-ins
/// holds up no other request. Few jobs may wait for them: a sign-in that would wait longer is better refused at once.
class PasswordHashing {
 public:
  /// Each hash takes 64 MiB while it runs.
  static constexpr int kThreads = 4;
  static constexpr int kMostWaiting = 16;

  PasswordHashing() = default;
  PasswordHashing(const PasswordHashing&) = delete;
  PasswordHashing& operator=(const PasswordHashing&) = delete;
  ~PasswordHashing() { Stop(); }

  /// Drops the jobs that wait, and waits for those that run. A later job starts the threads again.
  void Stop();

  /// Holds a place in the queue for a job to come, so that what comes before the job is not done in vain. False
  /// when as many jobs wait, or are to come, as may.
  bool TryReserve();
  /// Gives up a place held for a job that will not come.
  void Cancel();
  /// Takes a place held for it. The threads start with the first job.
  void Run(std::function<void()> job);

 private:
  void RunJobs(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any jobAdded;
  std::deque<std::function<void()>> waiting;
  int reserved = 0;
  std::vector<std::jthread> threads;
};

}  // namespace qm
