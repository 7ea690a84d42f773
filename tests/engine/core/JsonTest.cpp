/*
 * Pins down how Json reads and writes text: the values it builds, the escapes and number forms it
 * writes, the line each value or fault is given, and the limits on size and depth. Most tests run
 * tables of texts through Parse, which throws a ContentError, or TryParse, which returns an empty
 * optional. LineOfFault turns the thrown message back into a number, and Nested and Repeated build
 * texts that lie exactly on a limit or one past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"

namespace qm {
namespace {

/// The line that the error of reading `text` names, or 0 when it is read.
int LineOfFault(const std::string& text) {
  try {
    Json::Parse(text, "test.json");
  } catch (const ContentError& error) {
    const std::string message = error.what();
    // The message starts with the file name, a colon and the line, so the name passed to Parse
    // must hold no colon itself. The conversion stops at the first character after the digits.
    return std::stoi(message.substr(message.find(':') + 1));
  }
  return 0;
}

TEST(JsonTest, ReadsEveryKindOfValueAndWritesItBack) {
  const Json json = Json::Parse(
      "\xEF\xBB\xBF {\"whole\": -12, \"zero\": -0, \"real\": 2.5e-1, \"big\": 18446744073709551615, \"list\": [true, "
      "false, null, []], \"empty\": {}, \"text\": \"a\\\"b\\\\c\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\xC3\xA9\"}");
  EXPECT_EQ(json["whole"].AsInteger(), -12);
  EXPECT_TRUE(json["zero"].IsInteger());
  EXPECT_EQ(json["real"].AsNumber(), 0.25);
  // 18446744073709551615 is above the largest int64_t, 9223372036854775807, so it is kept as a
  // double rather than wrapped round to a negative number.
  EXPECT_FALSE(json["big"].IsInteger());
  EXPECT_EQ(json["big"].AsNumber(), 18446744073709551615.0);
  EXPECT_EQ(json["text"].AsString(), "a\"b\\c/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_EQ(json["list"].Dump(), "[true,false,null,[]]");
  EXPECT_EQ(Json::Parse(json.Dump()), json);
  // A number too small for a double reads as zero, whereas one too large, such as 1e400, is
  // refused.
  EXPECT_EQ(Json::Parse("1e-400").AsNumber(), 0);
  // Both members of a repeated key are kept and written back, but a lookup by key finds the first.
  const Json repeated = Json::Parse(R"({"a": 1, "a": 2})");
  EXPECT_EQ(repeated["a"].AsInteger(), 1);
  EXPECT_EQ(repeated.Dump(), R"({"a":1,"a":2})");
}

TEST(JsonTest, WritesATextWithItsEscapesAndReplacesWhatIsNotUtf8) {
  // The bytes EF BF BD are U+FFFD, the replacement character. In C0 AF E0 80 AF no byte begins a
  // valid sequence, since E0 must be followed by A0 to BF, so each of the five is replaced on its
  // own.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c/\b\f\n\r\t", R"("a\"b\\c/\b\f\n\r\t")"},
      {std::string("\0\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\x7F\""},
      {"\xC3\xA9\xED\x9F\xBF\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF",
       "\"\xC3\xA9\xED\x9F\xBF\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\""},
      // A byte that starts nothing is replaced; a sequence cut short is replaced once, and what cut it read afresh.
      {"a\x80_\xFF", "\"a\xEF\xBF\xBD_\xEF\xBF\xBD\""},
      {"\xE2\x82_", "\"\xEF\xBF\xBD_\""},
      {"\xF0\x9F\x98\xC3\xA9", "\"\xEF\xBF\xBD\xC3\xA9\""},
      // Overlong forms, surrogates and what lies above U+10FFFF.
      {"\xC0\xAF\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\""},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Json(text).Dump(), written) << text;
}

TEST(JsonTest, AFloatKeepsItsShortestDecimalForm) {
  // Widening 0.1f to a double would give 0.10000000149011612, so the value has to go through the
  // float's own shortest digits.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json(-2.5e-7f).AsNumber(), -2.5e-7);
  // Its digits, not every digit of the whole number that the float holds, which is 1828084864.
  EXPECT_EQ(Json(1828084900.f).AsNumber(), 1828084900.0);
  // The trailing .0 keeps a whole-valued float from being read back as an integer.
  EXPECT_EQ(Json(16777216.f).Dump(), "16777216.0");
}

TEST(JsonTest, ValuesKnowTheirLines) {
  const Json json = Json::Parse("{\n  \"a\": [1,\n    2],\n\n  \"b\": \"x\"\n}\n");
  EXPECT_EQ(json.Line(), 1);
  EXPECT_EQ(json["a"].Line(), 2);
  EXPECT_EQ(json["a"].AsArray()[1].Line(), 3);
  EXPECT_EQ(json["b"].Line(), 5);
}

TEST(JsonTest, AValueTakesOneThatLiesWithinIt) {
  // As a reply is unwrapped: what is moved or copied in lives in what it replaces, of its kind or another.
  const struct {
    std::string text;
    std::string taken;
  } kCases[] = {
      {"[[1, \"two\"], 3]", "[1,\"two\"]"},
      {"{\"reply\": {\"gold\": 5}}", "{\"gold\":5}"},
      {"[\"only\"]", "\"only\""},
      {"{\"a\": [true]}", "[true]"},
  };
  for (const auto& [text, taken] : kCases) {
    Json moved = Json::Parse(text);
    // The source is owned by the value being assigned to. The assignment has to take it out before
    // it frees the old contents, or it would read freed memory.
    moved = std::move(moved.IsArray() ? moved.AsArray()[0] : moved.AsObject()[0].value);
    EXPECT_EQ(moved.Dump(), taken) << text;
    Json copied = Json::Parse(text);
    copied = copied.IsArray() ? copied.AsArray()[0] : copied.AsObject()[0].value;
    EXPECT_EQ(copied.Dump(), taken) << text;
  }
  Json lines = Json::Parse("[\n  [1]]");
  lines = std::move(lines.AsArray()[0]);
  EXPECT_EQ(lines.Line(), 2);
}

TEST(JsonTest, RefusesWhatTheStandardDoesNotAllowAndNamesTheLine) {
  // A text that ends too early is faulted on the line of its last character other than a line
  // break, hence 2 and not 3 for the second case. The text with a zero byte is built with its
  // length, 14, because a plain literal would be cut off at the zero.
  const struct {
    std::string text;
    int line;
  } kFaults[] = {
      {"", 1},
      {"[1,\n2,\n", 2},
      {"{\"a\": 1,}", 1},
      {"[1,]", 1},
      {"[01]", 1},
      {"[1.]", 1},
      {"[.5]", 1},
      {"[+1]", 1},
      {"[1e]", 1},
      {"1e400", 1},
      {"tru", 1},
      {"[true false]", 1},
      {"{\"a\" 1}", 1},
      {"{1: 2}", 1},
      {"\"a\nb\"", 1},
      {"\"\\x\"", 1},
      {"\"\\ud83d\"", 1},
      {"\"\\ude00\"", 1},
      {"\"\xC3\"", 1},
      {"\"\xED\xA0\x80\"", 1},
      {"\"\xF4\x90\x80\x80\"", 1},
      {"\xEF\xBB{}", 1},
      {"[1]\n\n x", 3},
      {std::string("{}\0{\"more\": 1}", 14), 1},
      {std::string(65, '[') + std::string(65, ']'), 1},
  };
  for (const auto& [text, line] : kFaults) EXPECT_EQ(LineOfFault(text), line) << text;
  // Together with the last fault above, this fixes the deepest nesting at exactly 64 levels.
  EXPECT_EQ(LineOfFault(std::string(64, '[') + std::string(64, ']')), 0);
}

TEST(JsonTest, TextFromOutsideIsHeldToItsLimits) {
  // The container counts as a value: the list and its three items make 4, and a fourth item makes
  // 5. The text limit applies to keys as well as to strings.
  const JsonLimits limits{.mostValues = 4, .longestText = 3};
  EXPECT_TRUE(Json::TryParse("[1, 2, \"abc\"]", limits));
  EXPECT_FALSE(Json::TryParse("[1, 2, 3, 4]", limits));
  EXPECT_FALSE(Json::TryParse("[\"abcd\"]", limits));
  EXPECT_FALSE(Json::TryParse("{\"abcd\": 1}", limits));
  EXPECT_FALSE(Json::TryParse("{\"a\": 1} x"));
}

/// Lists and objects in turn, `depth` deep, around a zero.
std::string Nested(int depth) {
  // The closing brackets are inserted at the front so that they mirror the opening ones: a depth
  // of 3 gives [{"a": [0]}].
  std::string opening, closing;
  for (int level = 0; level < depth; ++level) {
    opening += level % 2 == 0 ? "[" : "{\"a\": ";
    closing.insert(0, level % 2 == 0 ? "]" : "}");
  }
  return opening + "0" + closing;
}

/// A list, or with other brackets an object, of `count` copies of `item`.
std::string Repeated(int count, std::string_view item, char opening = '[', char closing = ']') {
  // The text holds count + 1 values, since the container is one too; the value limits below rely
  // on this.
  std::string text(1, opening);
  for (int index = 0; index < count; ++index) text.append(index > 0 ? "," : "").append(item);
  return text + closing;
}

TEST(JsonTest, LimitsHoldAgainstTextsMadeToSlipPastThem) {
  const JsonLimits limits{.mostValues = 100'000, .longestText = 64};
  const std::string longest(64, 'x');
  std::string accented, escaped;
  // Each accented letter is two bytes, so 32 of them make 64. The escaped text takes 192
  // characters in the source but decodes to the same 64 bytes, and it is the decoded length that
  // counts.
  for (int index = 0; index < 32; ++index) accented += "\xC3\xA9", escaped += "\\u00e9";
  // Two branches of depth 63 side by side are read because closing a container gives its level
  // back. The object of 99,999 members reaches exactly 100,000 values, so its keys are not
  // counted.
  const struct {
    std::string text;
    bool isRead;
  } kCases[] = {
      {Nested(64), true},
      {Nested(65), false},
      {"[" + Nested(63) + "," + Nested(63) + "]", true},
      {"\"" + longest + "\"", true},
      {"\"" + longest + "x\"", false},
      {"{\"" + longest + "x\": 0}", false},
      {"\"" + accented + "\"", true},
      {"\"" + accented + "x\"", false},
      {"\"" + escaped + "\"", true},
      {"\"" + escaped + "x\"", false},
      {Repeated(99'999, "0"), true},
      {Repeated(100'000, "0"), false},
      {Repeated(100'000, "[]"), false},
      {Repeated(1'000'000, "0"), false},
      {Repeated(99'999, "\"\": 0", '{', '}'), true},
  };
  for (const auto& [text, isRead] : kCases)
    EXPECT_EQ(Json::TryParse(text, limits).has_value(), isRead) << text.substr(0, 80);
  EXPECT_FALSE(Json::TryParse(Nested(65)));
}

}  // namespace
}  // namespace qm
