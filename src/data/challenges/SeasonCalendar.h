#pragma once

#include <string>

#include "platform/DateTime.h"

namespace qm {

/// Cuts server time into seasons of equal length, counted from 0.
class SeasonCalendar {
 public:
  /// The start is a midnight, in epoch milliseconds.
  constexpr SeasonCalendar(double startMilliseconds, int seasonDays)
      : start(DateTime::FromEpoch(TimeSpan::FromMilliseconds(startMilliseconds))), seasonDays(seasonDays) {}

  int IndexAt(DateTime instant) const;
  DateTime StartAt(DateTime instant) const;
  DateTime EndAt(DateTime instant) const { return StartAt(instant).AddDays(seasonDays); }
  /// The name of the season's online collection: its index, first day, last day and year, as in "01-191201012023".
  std::string IdAt(DateTime instant) const;

 private:
  DateTime start;
  int seasonDays;
};

}  // namespace qm
