#include "platform/backend/PasswordHashing.h"

#include <sys/resource.h>
#include <unistd.h>

namespace qm {
namespace {

/// The lowest: hashing yields to every other thread of the machine, the database's among them.
constexpr int kHashingNiceness = 19;

}  // namespace

PasswordHashing::~PasswordHashing() {
  {
    const std::scoped_lock lock(mutex);
    waiting.clear();
  }
  for (std::jthread& thread : threads) thread.request_stop();
  threads.clear();
}

bool PasswordHashing::TryReserve() {
  const std::scoped_lock lock(mutex);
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
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHashingNiceness);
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
