#include "platform/backend/PasswordHashing.h"

namespace qm {

PasswordHashing::~PasswordHashing() {
  {
    const std::scoped_lock lock(mutex);
    waiting.clear();
  }
  for (std::jthread& thread : threads) thread.request_stop();
  threads.clear();
}

bool PasswordHashing::TryRun(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    if (waiting.size() >= kMostWaiting) return false;
    waiting.push_back(std::move(job));
    if (threads.empty()) {
      for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { RunJobs(stop); });
    }
  }
  jobAdded.notify_one();
  return true;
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
