#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

/// Threads that do nothing but hash passwords, so that a flood of sign-ins holds up no other request. Few jobs may
/// wait for them: a sign-in that would wait longer is better refused at once.
class PasswordHashing {
 public:
  /// Each hash takes 64 MiB while it runs.
  static constexpr int kThreads = 4;
  static constexpr int kMostWaiting = 16;

  PasswordHashing() = default;
  PasswordHashing(const PasswordHashing&) = delete;
  PasswordHashing& operator=(const PasswordHashing&) = delete;
  /// Drops the jobs that wait, and waits for those that run.
  ~PasswordHashing();

  /// False, with `job` dropped, when as many jobs wait as may. The threads start with the first job.
  bool TryRun(std::function<void()> job);

 private:
  void RunJobs(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any jobAdded;
  std::deque<std::function<void()>> waiting;
  std::vector<std::jthread> threads;
};

}  // namespace qm
