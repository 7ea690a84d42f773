/*
 * Runs jobs on another thread and checks what the owner can rely on: Finish rethrows the job's
 * exception and releases its captures on the calling thread, and assignment and destruction wait
 * for a running job.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/ThreadJob.h"

namespace qm {
namespace {

/// Notes the thread on which it is let go of.
struct LetGoOf {
  std::thread::id* on;
  ~LetGoOf() { *on = std::this_thread::get_id(); }
};

TEST(ThreadJobTest, FinishingWaitsThrowsWhatTheJobThrewAndLetsGoOfItsCapturesHere) {
  std::thread::id letGoOn;
  // The guard is held by a shared pointer, so moving or copying the closure does not run its
  // destructor early; the last release notes the thread.
  ThreadJob job([guard = std::make_shared<LetGoOf>(&letGoOn)] { throw std::runtime_error("no room"); });
  EXPECT_TRUE(job.IsPending());
  job.Wait();
  EXPECT_TRUE(job.IsDone());
  EXPECT_THROW(job.Finish(), std::runtime_error);
  EXPECT_EQ(letGoOn, std::this_thread::get_id());
  EXPECT_FALSE(job.IsPending());
  EXPECT_FALSE(job.IsDone());
}

TEST(ThreadJobTest, EndingOrReplacingAJobWaitsForIt) {
  std::atomic<int> ended = 0;
  std::atomic<bool> mayEnd = false;
  {
    ThreadJob job([&ended] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++ended;
    });
    // Assigning over the first job must wait for it, or the count below could still be 0. The new
    // job cannot count yet, since it spins until mayEnd is set.
    job = ThreadJob([&ended, &mayEnd] {
      while (!mayEnd) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++ended;
    });
    EXPECT_EQ(ended, 1);
    ThreadJob moved(std::move(job));
    EXPECT_FALSE(job.IsPending());
    EXPECT_TRUE(moved.IsPending());
    // Set before the block closes, because the destructor of moved waits for the job and would
    // otherwise wait forever.
    mayEnd = true;
  }
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace qm
