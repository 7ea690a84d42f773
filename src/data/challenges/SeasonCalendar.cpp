/*
 * Finds an instant's season by dividing the days since the start by the season's length.
 */
#include "data/challenges/SeasonCalendar.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace qm {

int SeasonCalendar::IndexAt(DateTime instant) const {
  return TruncateToInt((instant - start).TotalDays() / seasonDays);
}

DateTime SeasonCalendar::StartAt(DateTime instant) const { return start.AddDays(IndexAt(instant) * seasonDays); }

std::string SeasonCalendar::IdAt(DateTime instant) const {
  const DateTime first = StartAt(instant);
  // One second before the next season begins, so the id carries this season's own last day.
  const DateTime last = EndAt(instant).AddSeconds(-1);
  return Format("{5:00}-{0:00}{1:00}{2:00}{3:00}{4}", first.Day(), first.Month(), last.Day(), last.Month(), last.Year(),
                IndexAt(instant));
}

}  // namespace qm
