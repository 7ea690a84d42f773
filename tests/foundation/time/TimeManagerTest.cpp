/*
 * Checks the clock by which the game ends its days, weeks and months, and how it takes its time
 * from a server. The first two tests set the time directly, while the others go through a loopback
 * server. A fetch tries /time and, if that fails or cannot be read, the Date header of the root
 * page. UseServer must come before a fetch or ping that is meant to reach the server.
 */
#include "foundation/time/TimeManager.h"

#include "foundation/time/PingManager.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace qm {
namespace {

class TimeManagerTest : public GameTest {
 protected:
  // The address is one of the options the game is built with, so it takes a restart to apply.
  void UseServer() {
    options.serverUrl = server.Url();
    RestartUnloaded();
  }

  // Runs frames until the callback has come and returns its result. No callback at all also gives
  // false, but fails the test here as well.
  bool Fetch() {
    std::optional<bool> success;
    TimeManager::Instance().Fetch({Owner::Forever(), [&](bool isFetched) { success = isFetched; }});
    EXPECT_TRUE(RunUntil([&] { return success.has_value(); }));
    return success.value_or(false);
  }

  LoopbackServer server;
};

TEST_F(TimeManagerTest, CountsDownToTheEndsOfDayWeekAndMonth) {
  TimeManager::Instance().SetFetched({2024, 12, 8, 23, 59, 59});
  // Sunday has one second left but the week none, because a week ends at 23:59:59 and a day at
  // midnight.
  EXPECT_EQ(TimeManager::GetDayTimeLeft().TotalSeconds(), 1);
  EXPECT_EQ(TimeManager::GetWeekTimeLeft().TotalSeconds(), 0);
  // Day and month of the Monday, then day, month and year of the Sunday: 02 12, 08 12 2024.
  EXPECT_EQ(TimeManager::GetCurrentWeekRangeString(), "021208122024");

  SkipTime(TimeSpan::FromSeconds(1));
  EXPECT_EQ(TimeManager::GetWeekTimeLeft(), TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
  EXPECT_EQ(TimeManager::GetMonthTimeLeft(), TimeSpan::FromDays(23));
  EXPECT_EQ(TimeManager::GetPreviousWeekRangeString(), "021208122024");
  // The year is the Sunday's, so a week that begins on 30 December 2024 carries 2025.
  EXPECT_EQ(TimeManager::GetWeekRangeString({2024, 12, 31}), "301205012025");
}

TEST_F(TimeManagerTest, DaysEndAtMidnightWeeksOnSundayOneSecondShortAndMonthsOnTheFirst) {
  struct Case {
    std::string_view name;
    DateTime now;
    TimeSpan dayLeft, weekLeft, monthLeft;
    std::string_view weekKey;
  };
  const auto hms = [](int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds((hours * 60 + minutes) * 60 + seconds);
  };
  const TimeSpan day = TimeSpan::FromDays(1);
  const auto days = [](int count) { return TimeSpan::FromDays(count); };
  // For 31 January 2025, a Friday, at noon: 12 hours to midnight, then Saturday and Sunday less
  // one second, make 2 days 11:59:59 for the week. The month ends with the day. The two February
  // rows differ by the leap day, with 1 day left in 2025 and 2 in 2024.
  for (const Case& row : {
           Case{"the last second of a Sunday",
                {2024, 12, 8, 23, 59, 59},
                hms(0, 0, 1),
                {},
                days(23) + hms(0, 0, 1),
                "021208122024"},
           Case{"a Monday at midnight", {2024, 12, 9}, day, days(6) + hms(23, 59, 59), days(23), "091215122024"},
           Case{"31 January at noon",
                {2025, 1, 31, 12},
                hms(12, 0, 0),
                days(2) + hms(11, 59, 59),
                hms(12, 0, 0),
                "270102022025"},
           Case{"28 February of a common year", {2025, 2, 28}, day, days(2) + hms(23, 59, 59), day, "240202032025"},
           Case{"28 February of a leap year", {2024, 2, 28}, day, days(4) + hms(23, 59, 59), days(2), "260203032024"},
           Case{"a week over the new year",
                {2024, 12, 31, 6},
                hms(18, 0, 0),
                days(5) + hms(17, 59, 59),
                hms(18, 0, 0),
                "301205012025"},
       }) {
    TimeManager::Instance().SetFetched(row.now);
    EXPECT_EQ(TimeManager::GetDayTimeLeft(), row.dayLeft) << row.name;
    EXPECT_EQ(TimeManager::GetWeekTimeLeft(), row.weekLeft) << row.name;
    EXPECT_EQ(TimeManager::GetMonthTimeLeft(), row.monthLeft) << row.name;
    EXPECT_EQ(TimeManager::GetCurrentWeekRangeString(), row.weekKey) << row.name;
  }
}

TEST_F(TimeManagerTest, ABackEndThatIsNotThereLeadsToTheDateHeader) {
  server.Answer("/", {.dateHeader = "Tue, 06 May 2031 07:00:00 GMT"});
  UseServer();
  ASSERT_TRUE(Fetch()) << "/time answers 404";
  EXPECT_EQ(TimeManager::GetTimeNow(), DateTime(2031, 5, 6, 7));
}

TEST_F(TimeManagerTest, TheServersTimeReplacesTheDevices) {
  server.Answer("/time", {"2031-05-06T07:00:00Z\n"});
  UseServer();
  // The device's time still holds after the restart, so the later change comes from the fetch.
  EXPECT_EQ(TimeManager::GetTimeNow(), StartTime());
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(TimeManager::GetTimeNow(), DateTime(2031, 5, 6, 7));
}

TEST_F(TimeManagerTest, AnUnreadableAnswerIsAFailureOfItsRoute) {
  server.Answer("/time", {"<html>"});
  server.Answer("/", {.dateHeader = "yesterday"});
  UseServer();
  EXPECT_FALSE(Fetch());
  EXPECT_FALSE(TimeManager::Instance().isFetched());

  // The answer of /time is still unreadable, so this success comes by way of the header.
  server.Answer("/", {.dateHeader = "Tue, 06 May 2031 07:00:00 GMT"});
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(TimeManager::GetTimeNow(), DateTime(2031, 5, 6, 7));
}

TEST_F(TimeManagerTest, AFetchFromAServerThatNeverAnswersEnds) {
  server.Answer("/time", {.hangs = true});
  server.Answer("/", {.hangs = true});
  UseServer();
  // The transport gives up by a clock of the test's own, which goes on a second a frame rather than waiting.
  ThreadedHttp::SteadyClock::duration skipped{};
  // Declared after skipped, which its clock reads, so it is also destroyed before it.
  Services transport;
  transport.Provide<Http, ThreadedHttp>([&skipped] { return ThreadedHttp::SteadyClock::now() + skipped; });

  std::optional<bool> success;
  TimeManager::Instance().Fetch({Owner::Forever(), [&](bool isFetched) { success = isFetched; }});
  // Each frame adds one second to the transport's clock, and 30 frames bound the wait.
  for (int second = 0; second < 30 && !success; ++second) {
    Step();
    skipped += std::chrono::seconds(1);
  }
  // An empty optional is not equal to false, so this also fails when the callback never came.
  EXPECT_EQ(success, false);
}

TEST_F(TimeManagerTest, APingRunsItsActionOnlyWhenTheAddressAnswers) {
  int runs = 0;
  const auto ping = [&] {
    PingManager::CheckPing({Owner::Forever(), [&] { ++runs; }});
    Step();
    // Waits for the request to end before counting, so that a slow answer is not taken for a
    // refusal.
    RunUntil([] { return !Service<Http>().IsWaiting(); });
    return runs;
  };
  // With no server set there is nothing to ask, and the action runs.
  EXPECT_EQ(ping(), 1) << "without an address";
  UseServer();
  EXPECT_EQ(ping(), 1);
  // An empty body is enough: that the route answers is what counts.
  server.Answer("/time", {});
  EXPECT_EQ(ping(), 2);
}

}  // namespace
}  // namespace qm
