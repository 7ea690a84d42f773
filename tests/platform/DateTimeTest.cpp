#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(DateTimeTest, ReadsIsoTextsAndRefusesAnythingElse) {
  const DateTime noon(2024, 2, 29, 12);
  EXPECT_EQ(DateTime::Parse("2024-02-29T12:00:00Z"), noon);
  EXPECT_EQ(DateTime::Parse("2024-02-29 19:00+07:00"), noon);
  EXPECT_EQ(DateTime::Parse("2024-02-29T08:30:00.5-0330"), noon.AddSeconds(0.5));
  for (const char* text :
       {"", "<html>", "2023-02-29T12:00:00Z", "2024-02-29T24:00:00Z", "2024-02-29T12:00:00Z!", "2024-2-9"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTimeTest, ReadsTheDateOfAnHttpHeader) {
  EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
  EXPECT_FALSE(DateTime::ParseHttpDate("Sun, 06 Nox 1994 08:49:37 GMT"));
  EXPECT_FALSE(DateTime::ParseHttpDate(""));
}

}  // namespace
}  // namespace qm
