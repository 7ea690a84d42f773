/*
 * Checks that the number wrappers compute, compare and print as plain numbers while their raw bits
 * differ from the value.
 */
#include "data/Protected.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ProtectedTest, ActsAsThePlainNumberButDoesNotHoldIt) {
  const ProtectedInt number = 12345;
  // The cast compiles only while the wrapper is trivially copyable and exactly 32 bits wide.
  EXPECT_NE(std::bit_cast<std::int32_t>(number), 12345);
  EXPECT_EQ(number + 1, 12346);
  EXPECT_EQ(ProtectedDouble().ToString(), "0");
  EXPECT_TRUE(ProtectedFloat(1.5f) < ProtectedFloat(2));
}

TEST(ProtectedTest, RoundsToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_TRUE(ProtectedInt(2.5f) == 2);
  EXPECT_TRUE(ProtectedInt(3.5) == 4);
  // This is one more than the largest 32-bit integer.
  EXPECT_THROW(ProtectedInt(std::int64_t{1} << 31), std::out_of_range);
  static_assert(!std::is_convertible_v<float, ProtectedInt>, "a fraction is rounded only on request");
  static_assert(std::is_convertible_v<float, ProtectedDouble> && std::is_convertible_v<std::int32_t, ProtectedLong>);
}

TEST(ProtectedTest, IsStoredUnmasked) {
  EXPECT_EQ(ToJson(ProtectedLong(12345)).Dump(), "12345");
  // Quoted digits are read, while a fraction or a word gives 0 and not an empty optional.
  for (const auto& [text, expected] : {std::pair("7", 7), {R"("7")", 7}, {"7.5", 0}, {R"("seven")", 0}}) {
    EXPECT_EQ(int{*TryFromJsonText<ProtectedInt>(text)}, expected) << text;
  }
}

}  // namespace

}  // namespace qm
