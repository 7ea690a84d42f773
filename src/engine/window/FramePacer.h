#pragma once

#include <chrono>

namespace qm {

/// Holds a loop to a frame rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  float WaitForFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace qm
