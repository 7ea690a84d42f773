#include "engine/core/ThreadJob.h"

#include <chrono>
#include <utility>

namespace qm {

ThreadJob::ThreadJob(std::function<void()> job) : ended(std::async(std::launch::async, std::move(job))) {}

ThreadJob::ThreadJob(ThreadJob&& other) noexcept = default;

ThreadJob& ThreadJob::operator=(ThreadJob&& other) noexcept = default;

ThreadJob::~ThreadJob() = default;

bool ThreadJob::IsPending() const { return ended.valid(); }

bool ThreadJob::IsDone() const {
  return ended.valid() && ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ThreadJob::Wait() const {
  if (ended.valid()) ended.wait();
}

void ThreadJob::Finish() { ended.get(); }

}  // namespace qm
