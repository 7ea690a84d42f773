#pragma once

#include "platform/DateTime.h"
#include "platform/Service.h"

namespace qm {

/// The device's clocks. Game rules ask `TimeManager` instead.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The calendar time, which the player can set.
  virtual DateTime UtcNow() const = 0;
  /// Counts steadily from an arbitrary moment, also while the device sleeps.
  virtual TimeSpan Uptime() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan Uptime() const override;
};

/// Moves only when told to, which makes a run repeatable.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start) : start(start) {}

  void Advance(TimeSpan span) { elapsed = elapsed + span; }
  DateTime UtcNow() const override { return start + elapsed; }
  TimeSpan Uptime() const override { return elapsed; }

 private:
  DateTime start;
  TimeSpan elapsed;
};

}  // namespace qm
