#include "foundation/time/TimeManager.h"

#include "foundation/time/PingManager.h"
#include "platform/Http.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace qm {
namespace {

class TimeManagerTest : public GameTest {
 protected:
  void UseServer() {
    options.serverUrl = server.Url();
    RestartUnloaded();
  }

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
  EXPECT_EQ(TimeManager::GetDayTimeLeft().TotalSeconds(), 1);
  EXPECT_EQ(TimeManager::GetWeekTimeLeft().TotalSeconds(), 0);
  EXPECT_EQ(TimeManager::GetCurrentWeekRangeString(), "021208122024");

  SkipTime(TimeSpan::FromSeconds(1));
  EXPECT_EQ(TimeManager::GetWeekTimeLeft(), TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
  EXPECT_EQ(TimeManager::GetMonthTimeLeft(), TimeSpan::FromDays(23));
  EXPECT_EQ(TimeManager::GetPreviousWeekRangeString(), "021208122024");
  EXPECT_EQ(TimeManager::GetWeekRangeString({2024, 12, 31}), "301205012025");
}

TEST_F(TimeManagerTest, TheServersTimeReplacesTheDevices) {
  server.Answer("/time", {"2031-05-06T07:00:00Z\n"});
  UseServer();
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

  server.Answer("/", {.dateHeader = "Tue, 06 May 2031 07:00:00 GMT"});
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(TimeManager::GetTimeNow(), DateTime(2031, 5, 6, 7));
}

TEST_F(TimeManagerTest, AFetchFromAServerThatNeverAnswersEnds) {
  server.Answer("/time", {.hangs = true});
  server.Answer("/", {.hangs = true});
  UseServer();
  EXPECT_FALSE(Fetch());
}

TEST_F(TimeManagerTest, APingRunsItsActionOnlyWhenTheAddressAnswers) {
  int runs = 0;
  const auto ping = [&] {
    PingManager::CheckPing({Owner::Forever(), [&] { ++runs; }});
    Step();
    RunUntil([] { return !Service<Http>().IsWaiting(); });
    return runs;
  };
  EXPECT_EQ(ping(), 1) << "without an address";
  UseServer();
  EXPECT_EQ(ping(), 1);
  server.Answer("/time", {});
  EXPECT_EQ(ping(), 2);
}

}  // namespace
}  // namespace qm
