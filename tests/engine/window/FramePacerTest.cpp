#include "engine/window/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qm {
namespace {

// A window's last frame is handed to the display before the loop sleeps, and left to the next frame when it is late.
TEST(FramePacerTest, CallsWhatComesBeforeSleepingOnlyWhenTheFrameIsNotDueYet) {
  constexpr int kFramesPerSecond = 10;
  FramePacer pacer;
  int calls = 0;
  const auto count = [&] { ++calls; };
  pacer.WaitForFrame(kFramesPerSecond, count);
  EXPECT_EQ(calls, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  pacer.WaitForFrame(kFramesPerSecond, count);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qm
