#include "engine/core/ThreadJob.h"

#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace qm {

/// A job and its thread. A thread of its own and a flag are all that a job needs of what `std::async` would make for
/// it, a future's shared state and the choice of a deferred call, which took most of this file's compile.
struct ThreadJob::Running {
  explicit Running(std::function<void()> started) : job(std::move(started)), thread([this] { Run(); }) {}
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  /// Waits for the job, then lets go of what it captured.
  ~Running() {
    if (thread.joinable()) thread.join();
  }

  void Run() {
    try {
      job();
    } catch (...) {
      thrown = std::current_exception();
    }
    hasEnded.store(true, std::memory_order_release);
    hasEnded.notify_all();
  }

  std::function<void()> job;
  /// Read once the thread is joined.
  std::exception_ptr thrown;
  std::atomic<bool> hasEnded = false;
  /// Last, so that it starts once the rest is made.
  std::thread thread;
};

ThreadJob::ThreadJob(std::function<void()> job) : running(new Running(std::move(job))) {}

ThreadJob::ThreadJob(ThreadJob&& other) noexcept : running(std::exchange(other.running, nullptr)) {}

ThreadJob& ThreadJob::operator=(ThreadJob&& other) noexcept {
  if (this != &other) {
    delete running;
    running = std::exchange(other.running, nullptr);
  }
  return *this;
}

ThreadJob::~ThreadJob() { delete running; }

bool ThreadJob::IsPending() const { return running != nullptr; }

bool ThreadJob::IsDone() const { return running && running->hasEnded.load(std::memory_order_acquire); }

void ThreadJob::Wait() const {
  if (!running) return;
  while (!running->hasEnded.load(std::memory_order_acquire)) running->hasEnded.wait(false, std::memory_order_acquire);
}

void ThreadJob::Finish() {
  if (!running) return;
  running->thread.join();
  const std::exception_ptr thrown = running->thrown;
  delete std::exchange(running, nullptr);
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace qm
