/*
 * Checks that the event log drops old events to stay within its size.
 */
#include "platform/Analytics.h"

#include "support/GameTest.h"

namespace qm {
namespace {

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, TheLogStaysWithinItsBoundAndKeepsTheLatestEvents) {
  const std::filesystem::path file = dataFolder.Path() / "analytics.jsonl";
  LocalAnalytics analytics(file, 500);
  // Fifty events need far more than 500 bytes, and the name is no valid UTF-8, which must not
  // spoil the JSON.
  for (int stage = 1; stage <= 50; ++stage) analytics.LogEvent("stage_start", {{"stage_id", stage}, {"name", "\xff"}});
  EXPECT_LE(std::filesystem::file_size(file), 500u);
  EXPECT_EQ(Json::Parse(LoggedEvents("stage_start").back())["parameters"]["stage_id"], Json(50));
}

}  // namespace
}  // namespace qm
