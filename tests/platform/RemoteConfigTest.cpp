#include "platform/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace qm {
namespace {

constexpr int64_t kDay = 86'400'000;
constexpr int64_t kStart = 1'798'243'200'000;  // 26 December 2026, 00:00 UTC

DateTime At(int64_t milliseconds) { return DateTime::FromEpoch(TimeSpan::FromMilliseconds(milliseconds)); }

TEST(RemoteConfigTest, ARepeatingEventAnswersTheLatestStartThatIsNotAfterNow) {
  struct Case {
    std::string_view name;
    Json start, repeat;
    int64_t now;
    Json expected;
  };
  for (const Case& row : {
           Case{"start in the future", kStart, 10, kStart - kDay, kStart},
           Case{"at the first start", kStart, 10, kStart, kStart},
           Case{"exactly at a boundary", kStart, 10, kStart + 30 * kDay, kStart + 30 * kDay},
           Case{"just before a boundary", kStart, 10, kStart + 30 * kDay - 1, kStart + 20 * kDay},
           Case{"many periods back", kStart, 10, kStart + 3653 * kDay + 5, kStart + 3650 * kDay},
           Case{"written as text", Json("1798243200000"), Json("7"), kStart + 15 * kDay, kStart + 14 * kDay},
           Case{"repeat 0", kStart, 0, kStart + 30 * kDay, kStart},
           Case{"no repeat", kStart, Json(), kStart + 30 * kDay, kStart},
           Case{"a negative repeat", kStart, -10, kStart + 30 * kDay, kStart},
           Case{"no event", 0, 10, kStart, 0},
       }) {
    Json values = Json::MakeObject({{"event_duration", 10}, {"time_event_slot_machine", row.start}});
    if (!row.repeat.IsNull()) values.Set("event_repeat_days", row.repeat);
    ResolveRepeatingEvents(values, At(row.now));
    EXPECT_EQ(values["time_event_slot_machine"].AsNumber(), row.expected.AsNumber()) << row.name;
    EXPECT_EQ(values["event_duration"].AsInteger(), 10) << row.name;
  }
}

TEST(RemoteConfigTest, TheFileResolvesEveryEventsStartWithTheOperatorsOverridesByItsClock) {
  TemporaryFolder folder;
  std::ofstream(folder.Path() / "remote_config.json")
      << R"({"event_repeat_days": 7, "time_event_legion_war": 0, "time_event_treasure_hunt": 1798416000000})";
  DateTime now = At(kStart + 8 * kDay);
  const FileRemoteConfig config(folder.Path() / "remote_config.json", [&now] { return now; });

  Json values = config.Read();
  EXPECT_EQ(values["time_event_slot_machine"].AsInteger(), kStart + 7 * kDay);
  EXPECT_EQ(values["time_event_treasure_hunt"].AsInteger(), kStart + 2 * kDay);
  EXPECT_EQ(values["time_event_legion_war"].AsInteger(), 0);
  now = now.AddDays(7);
  EXPECT_EQ(config.Read()["time_event_slot_machine"].AsInteger(), kStart + 14 * kDay);
}

}  // namespace
}  // namespace qm
