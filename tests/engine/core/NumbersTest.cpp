/*
 * Checks conversion from float to int, the formatting of numbers into text, and equality of format
 * arguments. The tables cover halves, overflow, infinities and NaN, where a plain cast or the C
 * library would give other results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace qm {
namespace {

TEST(NumbersTest, RoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  // Casting a float outside the range of int is undefined behaviour in C++, so such values are
  // clamped to the nearest limit, and NaN becomes 0.
  EXPECT_EQ(RoundToInt(1e20f), INT32_MAX);
  EXPECT_EQ(TruncateToInt(-1.9f), -1);
  EXPECT_EQ(TruncateToInt(-1e20f), INT32_MIN);
  EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
}

TEST(NumbersTest, Formats) {
  // Rounding works on the decimal digits, with halves away from zero: 2.675f really holds about
  // 2.67499995 yet gives 2.68, and 12.5% gives 13%. A result that rounds to zero loses its minus
  // sign, and a brace that opens no valid placeholder stays as it is.
  const struct {
    const char* format;
    FormatArgument argument;
    const char* text;
  } kCases[] = {
      {"{0}", 0.1f * 3, "0.3"},
      {"{0}s", 2.f, "2s"},
      {"{0}", 1234.5678f, "1234.568"},
      {"{0:00}", 7, "07"},
      {"{0:n0}", int64_t{-9876543210}, "-9,876,543,210"},
      {"{0:n0}", 999.5f, "1,000"},
      {"{0:p0}", 0.125f, "13%"},
      {"{0:f1}", 0.004f, "0.0"},
      {"{0:f2}", 2.675f, "2.68"},
      {"{0:f0}", -0.2f, "0"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{{{0}}} {1} {x", "a", "{a} {1} {x"},
      {"{0:f1}", std::numeric_limits<float>::infinity(), "inf"},
      {"{0}", -std::numeric_limits<double>::infinity(), "-inf"},
      {"{0:p0}", std::nanf(""), "nan"},
      {"{0}", -std::nan(""), "-nan"},
  };
  for (const auto& [format, argument, text] : kCases) EXPECT_EQ(Format(format, argument), text);
}

TEST(NumbersTest, ArgumentsAreEqualOnlyOfOneKindAndValue) {
  EXPECT_EQ(FormatArgument(2), FormatArgument(int64_t{2}));
  EXPECT_EQ(FormatArgument("a"), FormatArgument(std::string("a")));
  // Integers compare alike whatever their width, but an integer, a float and a double are
  // different kinds even when all hold 2.
  EXPECT_NE(FormatArgument(2), FormatArgument(2.f));
  EXPECT_NE(FormatArgument(2.f), FormatArgument(2.0));
  EXPECT_NE(FormatArgument(2.5), FormatArgument(3.5));
  EXPECT_NE(FormatArgument("a"), FormatArgument("b"));
  EXPECT_NE(FormatArgument(std::nanf("")), FormatArgument(std::nanf("")));
}

}  // namespace
}  // namespace qm
