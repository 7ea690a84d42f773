/*
 * Converts between instants and calendar text or fields. Both parsers run a Scanner over the text
 * from left to right; it notes errors instead of stopping, so they check once at the end and only
 * then build a DateTime. Calendar fields go the other way, from the instant through DayOf to
 * std::chrono's dates. All of it is in UTC, except that Parse asks the system's time zone when a
 * text names none.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace qm {
namespace {

namespace chrono = std::chrono;

// Floors instead of truncating, so that instants before 1970 fall on the right day: half a day
// before the epoch is day -1, 31 December 1969.
chrono::sys_days DayOf(DateTime instant) {
  return chrono::sys_days(chrono::days(static_cast<std::int64_t>(std::floor(instant.SinceEpoch().TotalDays()))));
}

/// Takes a text apart from left to right and remembers whether anything required was missing.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  // Consumes the word only if it is next; otherwise the text stays as it was and another word can
  // be tried.
  bool Accept(std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }

  void Expect(std::string_view word) { isValid &= Accept(word); }

  // Takes exactly this many digits; a missing one marks the text invalid but does not stop the
  // scan. Further digits are left for the next step, so "123" read as two digits gives 12 and
  // leaves "3".
  int Number(int digits, int max) {
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      isValid &= IsAtDigit();
      if (IsAtDigit()) value = value * 10 + TakeDigit();
    }
    isValid &= value <= max;
    return value;
  }

  // Each digit weighs a tenth of the one before: "25" gives 0.2 + 0.05 = 0.25.
  double Fraction() {
    double value = 0;
    for (double unit = 0.1; IsAtDigit(); unit /= 10) value += unit * TakeDigit();
    return value;
  }

  template <std::size_t N>
  int IndexIn(const std::array<std::string_view, N>& words) {
    // The test itself consumes the word that matches, and the search ends there, so at most one is
    // taken. Without a match the index is N and the text invalid.
    const auto found = std::ranges::find_if(words, [this](std::string_view word) { return Accept(word); });
    isValid &= found != words.end();
    return static_cast<int>(found - words.begin());
  }

  TimeSpan TimeOfDay() {
    const int hour = Number(2, 23);
    Expect(":");
    const int minute = Number(2, 59);
    const int second = Accept(":") ? Number(2, 59) : 0;
    const double fraction = Accept(".") ? Fraction() : 0;
    return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second + fraction);
  }

  /// How far ahead of UTC the text says that it is, if it does.
  std::optional<TimeSpan> Zone() {
    if (Accept("Z")) return TimeSpan();
    const int sign = Accept("+") ? 1 : Accept("-") ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const int hours = Number(2, 23);
    Accept(":");
    // The sign covers hours and minutes alike: "+05:30" gives 330 minutes and "-0800", without the
    // colon, -480.
    return TimeSpan::FromMinutes(sign * (hours * 60 + Number(2, 59)));
  }

  // Text left over counts as an error too, so a valid date followed by anything else is rejected.
  bool IsComplete() const { return isValid && rest.empty(); }

 private:
  bool IsAtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool isValid = true;
};

// Catches what the limits of the single numbers let through, such as 30 February.
bool IsCalendarDay(int year, int month, int day) { return (chrono::year(year) / month / day).ok(); }

TimeSpan LocalZoneAt(DateTime instant) {
  const auto seconds = static_cast<std::time_t>(instant.SinceEpoch().TotalSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC, summer time included.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  sinceEpoch = TimeSpan::FromDays(static_cast<double>(date.time_since_epoch().count())) +
               TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 9999);
  scanner.Expect("-");
  const int month = scanner.Number(2, 12);
  scanner.Expect("-");
  const int day = scanner.Number(2, 31);
  const TimeSpan time = scanner.Accept("T") || scanner.Accept(" ") ? scanner.TimeOfDay() : TimeSpan();
  const std::optional<TimeSpan> zone = scanner.Zone();
  // Must come before the DateTime is built, as the numbers of a failed scan may not form a date.
  if (!scanner.IsComplete() || !IsCalendarDay(year, month, day)) return std::nullopt;

  const DateTime wallClock = DateTime(year, month, day) + time;
  // Local time needs the offset at an instant that is not known yet. The inner call guesses it by
  // reading the wall clock as UTC, and the outer one looks again at the corrected instant. Where
  // clocks go from +1 to +2 at 01:00 UTC, 01:30 that day is first guessed at +2, which leads to
  // 23:30 UTC the evening before; there +1 holds, and the result is 00:30 UTC.
  return wallClock - (zone ? *zone : LocalZoneAt(wallClock - LocalZoneAt(wallClock)));
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
  constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  Scanner scanner(text);
  // The weekday has to be a known name, but it is not compared with the date.
  scanner.IndexIn(kWeekdays);
  scanner.Expect(", ");
  const int day = scanner.Number(2, 31);
  scanner.Expect(" ");
  const int month = scanner.IndexIn(kMonths) + 1;
  scanner.Expect(" ");
  const int year = scanner.Number(4, 9999);
  scanner.Expect(" ");
  const TimeSpan time = scanner.TimeOfDay();
  scanner.Expect(" GMT");
  if (!scanner.IsComplete() || !IsCalendarDay(year, month, day)) return std::nullopt;
  return DateTime(year, month, day) + time;
}

int DateTime::DaysInMonth(int year, int month) {
  // chrono::last knows leap years: February has 29 days in 2024 and 28 in 2023.
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

// c_encoding counts from Sunday as 0, so DayOfWeek must keep its order.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding()); }

// Rounds down before 1970 as well, which keeps TimeOfDay from being negative.
DateTime DateTime::Date() const { return FromEpoch(TimeSpan::FromDays(std::floor(sinceEpoch.TotalDays()))); }

// Fractions of a second are cut off, not rounded.
std::string DateTime::ToString() const {
  const TimeSpan time = TimeOfDay();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                     time.Seconds());
}

}  // namespace qm
