#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "foundation/Singleton.h"
#include "platform/DateTime.h"

namespace qm {

NAMED_ENUM(TimeProvider, BackEndServer, Microsoft);

/// The one clock of everything daily, weekly and monthly. It asks the server once and counts on from the answer, so
/// setting the device's clock changes nothing. Days begin at midnight UTC and weeks on Monday.
class TimeManager final : public Singleton<TimeManager> {
 public:
  /// The device's time until a fetch has succeeded.
  static DateTime GetTimeNow();
  /// Now, as the save stores instants.
  static double GetMilisecondsNow() { return GetTimeNow().SinceEpoch().TotalMilliseconds(); }
  static TimeSpan GetDayTimeLeft();
  /// Until Sunday 23:59:59, one second short of the new week.
  static TimeSpan GetWeekTimeLeft();
  static TimeSpan GetMonthTimeLeft();

  /// Day and month of the Monday, then day, month and year of the Sunday: "021208122024".
  static std::string GetWeekRangeString(DateTime date);
  static std::string GetCurrentWeekRangeString();
  static std::string GetPreviousWeekRangeString();

  /// While a fetch is under way another is dropped, and its callback with it.
  void Fetch(Callback<bool> callback = {});
  /// Blocks input while it waits, and offers a retry after a failure. `callbackDone` runs only after a success.
  void FetchWithRetry(Callback<> callbackDone);
  bool isFetched() const { return fetchedDateTime.has_value(); }
  /// Takes `now` as the server's answer.
  void SetFetched(DateTime now);

  /// What is left of the day, the week and the month, as the session's one-second heartbeat last counted it. Empty
  /// until its first count. They are kept with the clock, not with the heartbeat in the lobby's layer, because the
  /// stores, quests and events below that layer show them.
  static const std::string& FormattedTimeLeftNewDay() { return Instance().countdowns.newDay; }
  static const std::string& FormattedTimeLeftNewDayLong() { return Instance().countdowns.newDayLong; }
  static const std::string& FormattedTimeLeftNewWeek() { return Instance().countdowns.newWeek; }
  static const std::string& FormattedTimeLeftNewMonth() { return Instance().countdowns.newMonth; }

  struct Countdowns {
    std::string newDay;
    std::string newDayLong;
    std::string newWeek;
    std::string newMonth;
  };
  Countdowns countdowns;

  /// Recorded for the remote configuration; the back end is asked first either way.
  TimeProvider provider = TimeProvider::Microsoft;
  /// Answers with the time as its body. With no address the device's clock counts as the server's.
  std::string urlBackEnd;
  /// Any site whose "date" header serves when the back end fails.
  std::string urlOpen;

 private:
  void AskBackEnd(Callback<bool> callback);
  void AskOpenSite(Callback<bool> callback);
  void Finish(std::optional<DateTime> answer, const Callback<bool>& callback);

  bool isFetching = false;
  std::optional<DateTime> fetchedDateTime;
  /// The device's uptime when the answer came.
  TimeSpan timeEndFetchData;
};

}  // namespace qm
