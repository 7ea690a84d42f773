/*
 * Reads the system's clocks: CLOCK_REALTIME for the calendar, and CLOCK_BOOTTIME for uptime, since
 * CLOCK_MONOTONIC would stand still during suspend.
 */
#include "platform/Clock.h"

#include <ctime>

namespace qm {
namespace {

TimeSpan Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // 5 s and 250,000,000 ns give 5.25 seconds.
  return TimeSpan::FromSeconds(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9);
}

}  // namespace

DateTime SystemClock::ReadCalendar() const { return DateTime::FromEpoch(Read(CLOCK_REALTIME)); }

TimeSpan SystemClock::Uptime() const { return Read(CLOCK_BOOTTIME); }

}  // namespace qm
