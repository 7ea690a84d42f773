/*
 * Runs jobs from one queue on a fixed set of threads. Each successful `TryReserve` must be
 * followed by exactly one `Run` or `Cancel`, or its place stays taken.
 */
#include "platform/backend/PasswordHashing.h"

namespace qm {

void PasswordHashing::Stop() {
  std::deque<std::function<void()>> dropped;
  {
    const std::scoped_lock lock(mutex);
    // Emptied before the stop, because a stopped wait still returns true while jobs are left.
    dropped.swap(waiting);
  }
  for (std::jthread& thread : threads) thread.request_stop();
  // Joins the threads, without the mutex, which they need to finish.
  threads.clear();
}

bool PasswordHashing::TryReserve() {
  const std::scoped_lock lock(mutex);
  // With 10 waiting and 6 reserved, the next is refused.
  if (std::ssize(waiting) + reserved >= kMostWaiting) return false;
  ++reserved;
  return true;
}

void PasswordHashing::Cancel() {
  const std::scoped_lock lock(mutex);
  --reserved;
}

void PasswordHashing::Run(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    --reserved;
    waiting.push_back(std::move(job));
    if (threads.empty()) {
      for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { RunJobs(stop); });
    }
  }
  jobAdded.notify_one();
}

void PasswordHashing::RunJobs(const std::stop_token& stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      if (!jobAdded.wait(lock, stop, [this] { return !waiting.empty(); })) return;
      job = std::move(waiting.front());
      waiting.pop_front();
    }
    job();
  }
}

}  // namespace qm
