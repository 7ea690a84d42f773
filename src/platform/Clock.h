#pragma once

#include <algorithm>

#include "platform/DateTime.h"
#include "platform/Service.h"

namespace qm {

/// The device's clocks. Game rules ask `TimeManager` instead.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The calendar time, which the player can set. A time before 1970, where the save's instants begin, reads as
  /// the start of 1970.
  DateTime UtcNow() const { return std::max(ReadCalendar(), DateTime()); }
  /// Counts steadily from an arbitrary moment, also while the device sleeps.
  virtual TimeSpan Uptime() const = 0;

 protected:
  virtual DateTime ReadCalendar() const = 0;
};

class SystemClock final : public Clock {
 public:
  TimeSpan Uptime() const override;

 protected:
  DateTime ReadCalendar() const override;
};

/// Moves only when told to, which makes a run repeatable.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start) : start(start) {}

  void Advance(TimeSpan span) { elapsed = elapsed + span; }
  TimeSpan Uptime() const override { return elapsed; }

 protected:
  DateTime ReadCalendar() const override { return start + elapsed; }

 private:
  DateTime start;
  TimeSpan elapsed;
};

}  // namespace qm
