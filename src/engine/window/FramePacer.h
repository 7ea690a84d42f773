#pragma once

#include <chrono>
#include <functional>

namespace qm {

/// Holds a loop to a frame rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one. `beforeSleeping` is called only
  /// where the next frame is not due yet, as a window's last frame is handed to the display then rather than with the
  /// next one.
  float WaitForFrame(int framesPerSecond, const std::function<void()>& beforeSleeping = {});

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace qm
