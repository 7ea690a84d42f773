/*
 * Holds its caller to a frame rate by sleeping until each frame is due, and returns the seconds
 * since the last wake-up.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qm {

float FramePacer::WaitForFrame(int framesPerSecond, const std::function<void()>& beforeSleeping) {
  // A rate of zero or less counts as 1, which avoids dividing by zero.
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  // Late frames are not made up for.
  due = std::max(due + period, Clock::now());
  if (beforeSleeping && Clock::now() < due) beforeSleeping();
  std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace qm
