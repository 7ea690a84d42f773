#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// A signed length of time. `Days()` to `Seconds()` are its components (26 hours is 1 day and 2 hours); the
/// `Total...()` functions give the whole length in one unit.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMilliseconds(double count) { return TimeSpan(count); }
  static constexpr TimeSpan FromSeconds(double count) { return TimeSpan(count * 1000); }
  static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
  static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }

  constexpr double TotalMilliseconds() const { return milliseconds; }
  constexpr double TotalSeconds() const { return milliseconds / 1'000; }
  constexpr double TotalMinutes() const { return milliseconds / 60'000; }
  constexpr double TotalHours() const { return milliseconds / 3'600'000; }
  constexpr double TotalDays() const { return milliseconds / 86'400'000; }

  constexpr int Days() const { return static_cast<int>(TotalDays()); }
  constexpr int Hours() const { return Component(TotalHours(), 24); }
  constexpr int Minutes() const { return Component(TotalMinutes(), 60); }
  constexpr int Seconds() const { return Component(TotalSeconds(), 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(double milliseconds) : milliseconds(milliseconds) {}
  static constexpr int Component(double total, int period) {
    return static_cast<int>(static_cast<std::int64_t>(total) % period);
  }

  double milliseconds = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An instant in UTC. The default is the start of 1970.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime FromEpoch(TimeSpan sinceEpoch) { return DateTime(sinceEpoch); }

  /// Reads ISO 8601: a date, optionally a time, optionally "Z" or an offset. A text without a zone is local time.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads the form of HTTP headers: "Sun, 06 Nov 1994 08:49:37 GMT".
  static std::optional<DateTime> ParseHttpDate(std::string_view text);
  static int DaysInMonth(int year, int month);

  constexpr TimeSpan SinceEpoch() const { return sinceEpoch; }
  int Year() const;
  int Month() const;  ///< From 1.
  int Day() const;    ///< From 1.
  DayOfWeek Weekday() const;
  /// The midnight at which this instant's day began.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  /// ISO 8601 to the second: "2022-08-01T00:00:00Z".
  std::string ToString() const;

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
  constexpr TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  explicit constexpr DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}

  TimeSpan sinceEpoch;
};

}  // namespace qm
