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
  constexpr bool operator==(const SeasonCalendar&) const = default;

 private:
  DateTime start;
  int seasonDays;
};

/// The arena's seasons, of two weeks from Monday, 5 December 2022: every change of season is thus a change of week.
inline constexpr SeasonCalendar kArenaSeasons(1'670'198'400'000, 14);
/// The world boss's seasons, of a week from Monday, 28 November 2022.
inline constexpr SeasonCalendar kWorldBossSeasons(1'669'593'600'000, 7);

}  // namespace qm
