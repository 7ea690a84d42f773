/*
 * Pins down how numbers, rates, progress and timers are written, how dates convert to
 * milliseconds, and where a jump curve passes.
 */
#include "data/GameUtils.h"
#include "foundation/Extensions.h"

#include <gtest/gtest.h>

#include "foundation/StaticValue.h"

namespace qm {
namespace {

using namespace Extensions;

TEST(ExtensionsTest, WritesNumbersAndTimers) {
  // Sums the parts to seconds: 1 day, 2 h, 3 min and 4 s give 93,784, which the short timer writes
  // as 26:03:04.
  const auto span = [](int days, int hours, int minutes, int seconds = 0) {
    return TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
  };
  // Stats round a half to the even neighbour (2.5 to 2, 3.5 to 4), while the short form takes 1.5
  // million up to 2M. Progress stops at its goal, and the plain timer leaves out whole days:
  // 90,000 s are 25 hours but read 01:00:00.
  const std::pair<std::string, const char*> cases[] = {
      {ToStringN(-1234567), "-1,234,567"},
      {ToStringStat(2.5), "2"},
      {ToStringStat(3.5), "4"},
      {ToStringStat(1234566.5), "1,234,566"},
      {ToStringNumberShort(999'999), "999,999"},
      {ToStringNumberShort(1'499'999), "1M"},
      {ToStringNumberShort(1'500'000), "2M"},
      {ToStringNumberShort(2.5e9), "3B"},
      {ToStringNumberShort(-2e12), "-2T"},
      {GameUtils::ToStringRate(0.15f), "15%"},
      {GameUtils::ToStringRate(0.075f, ColorRate::Yellow), "<color=#FFEB04>7.5%</color>"},
      {ToStringProgress(4, 3), "3/3"},
      {ToStringProgress(1500, 20000), "1,500/20,000"},
      {ToStringTimer(59.9), "00:59"},
      {ToStringTimer(90'000), "01:00:00"},
      {GetFormattedTimerShort(span(1, 2, 3, 4)), "26:03:04"},
      {GetFormattedTimerLong(span(1, 5, 20)), "1 Day 5 Hours"},
      {GetFormattedTimerLong(span(2, 0, 20)), "2 Days 20 Minutes"},
      {GetFormattedTimerLong(span(0, 2, 0)), "2 Hours 0 Minute"},
      {GetFormattedTimerLong(span(0, 0, 0, 30)), "0 Minute"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(ExtensionsTest, InstantsAreMillisecondsSince1970) {
  EXPECT_EQ(ToMiliseconds(DateTime(2022, 8, 1)), StaticValue::defaultDateMiliseconds);
  EXPECT_EQ(ToDateTime(StaticValue::defaultDateMiliseconds + 0.4), StaticValue::defaultDate);
}

TEST(ExtensionsTest, AJumpPeaksInTheMiddleAndFallsOnBeyondItsEnd) {
  EXPECT_EQ(MathUtils::Parabola({0, 0}, {4, 2}, 3, 0.5f), Vec2(2, 4));
  // Past the end the straight part stays at (4, 2) while the arc goes on: 4 × 1 × 1.5 × (1 − 1.5)
  // = −3, so y is −1.
  EXPECT_EQ(MathUtils::Parabola({0, 0}, {4, 2}, 1, 1.5f), Vec2(4, -1));
}

}  // namespace
}  // namespace qm
