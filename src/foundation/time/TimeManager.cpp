/*
 * Supplies the game's time and what follows from it: the time left in a period and the names of
 * weeks. A fetch asks the back end, then the open site if that gives no usable time, and both
 * paths end in `Finish`, which stores the answer and reports success. From then on the time is
 * that answer plus the uptime passed since. `isFetching` admits one fetch at a time, and a stored
 * answer makes later fetches succeed at once.
 */
#include "foundation/time/TimeManager.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "foundation/ui/UIManager.h"
#include "platform/Clock.h"
#include "platform/Http.h"

namespace qm {
namespace {

constexpr float kBackEndTimeoutSeconds = 3;

// Sunday counts as 0, so (0 + 6) % 7 steps back six days, while Monday, (1 + 6) % 7, stays where
// it is.
DateTime MondayOf(DateTime date) { return date.Date().AddDays(-((ToInt(date.Weekday()) + 6) % 7)); }

}  // namespace

DateTime TimeManager::GetTimeNow() {
  const TimeManager& time = Instance();
  const Clock& clock = Service<Clock>();
  // Uptime measures only the time passed, so changes to the device's clock have no effect here.
  return time.fetchedDateTime ? *time.fetchedDateTime + (clock.Uptime() - time.timeEndFetchData) : clock.UtcNow();
}

TimeSpan TimeManager::GetDayTimeLeft() { return TimeSpan::FromDays(1) - GetTimeNow().TimeOfDay(); }

TimeSpan TimeManager::GetWeekTimeLeft() {
  const DateTime now = GetTimeNow();
  return MondayOf(now).AddDays(7).AddSeconds(-1) - now;
}

TimeSpan TimeManager::GetMonthTimeLeft() {
  const DateTime now = GetTimeNow();
  // On 30 January this adds 31 - 30 + 1 = 2 days to midnight, which gives 1 February.
  return now.Date().AddDays(DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day() + 1) - now;
}

std::string TimeManager::GetWeekRangeString(DateTime date) {
  const DateTime monday = MondayOf(date);
  const DateTime sunday = monday.AddDays(6);
  // The year is the Sunday's, so the week from 30 December 2024 gives "301205012025".
  return Format("{0:00}{1:00}{2:00}{3:00}{4}", monday.Day(), monday.Month(), sunday.Day(), sunday.Month(),
                sunday.Year());
}

std::string TimeManager::GetCurrentWeekRangeString() { return GetWeekRangeString(GetTimeNow()); }

std::string TimeManager::GetPreviousWeekRangeString() { return GetWeekRangeString(GetTimeNow().AddDays(-7)); }

void TimeManager::Fetch(Callback<bool> callback) {
  if (isFetching) return;
  // Here the callback runs before `Fetch` returns.
  if (isFetched()) return callback(true);

  isFetching = true;
  if (urlBackEnd.empty()) {
    World::Post({this, [this, callback] { Finish(Service<Clock>().UtcNow(), callback); }});
  } else {
    AskBackEnd(callback);
  }
}

void TimeManager::FetchWithRetry(Callback<> callbackDone) {
  UIManager::ShowWaiting(true);
  Fetch({this, [this, callbackDone](bool success) {
           // The waiting display goes first, whatever the result, so that it does not cover the
           // notice.
           UIManager::ShowWaiting(false);
           if (success) return callbackDone();
           // The notice cannot be dismissed with back. Retry starts over with the same
           // `callbackDone`, as often as needed.
           UIManager::ShowNotice({.content = "Cannot connect to game server.\nPlease try again later.",
                                  .isBackable = false,
                                  .labelYes = "Retry",
                                  .yesCallback = {this, [this, callbackDone] { FetchWithRetry(callbackDone); }}});
         }});
}

// The two fields belong together: the time is right only if the uptime is taken at the same
// moment.
void TimeManager::SetFetched(DateTime now) {
  fetchedDateTime = now;
  timeEndFetchData = Service<Clock>().Uptime();
}

void TimeManager::AskBackEnd(Callback<bool> callback) {
  const auto readAnswer = [this, callback](const HttpResponse& response) {
    const std::optional<DateTime> answer = response.status == 200 ? DateTime::Parse(Trim(response.body)) : std::nullopt;
    // Without an open site, a missing answer ends the fetch as a failure.
    if (answer || urlOpen.empty()) return Finish(answer, callback);
    AskOpenSite(callback);
  };
  Service<Http>().Send({.url = urlBackEnd,
                        .headers = {{"Authorization", "Bearer "}, {"x-api-ver", "1.0"}},
                        .timeoutSeconds = kBackEndTimeoutSeconds},
                       {this, readAnswer});
}

void TimeManager::AskOpenSite(Callback<bool> callback) {
  const auto readAnswer = [this, callback](HttpResponse response) {
    Finish(response.IsSuccess() ? DateTime::ParseHttpDate(response.headers["date"]) : std::nullopt, callback);
  };
  // The open site gets no limit of its own: the transport's usual one applies.
  Service<Http>().Send({.url = urlOpen}, {this, readAnswer});
}

void TimeManager::Finish(std::optional<DateTime> answer, const Callback<bool>& callback) {
  if (answer) SetFetched(*answer);
  // Cleared before the callback runs, so that the callback can start another fetch; the time is
  // stored by then too.
  isFetching = false;
  callback(answer.has_value());
}

}  // namespace qm
