#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"

// The game reads JSON with a reader of its own. The JSON library reads the same texts here as a second opinion: both
// must take and refuse the same texts, build the same values on the same lines, and stop at the same limits.

namespace qm {
namespace {

/// Whether two values are of one kind and value, with their members in one order, on the same lines.
bool IsSame(const Json& one, const Json& other) {
  const auto kind = [](const Json& json) {
    return std::array{json.IsInteger(), json.IsNumber(), json.IsArray(), json.IsObject()};
  };
  if (one.Line() != other.Line() || kind(one) != kind(other)) return false;
  if (one.IsArray()) return std::ranges::equal(one.AsArray(), other.AsArray(), IsSame);
  if (one.IsObject()) {
    return std::ranges::equal(one.AsObject(), other.AsObject(), [](const Json::Member& a, const Json::Member& b) {
      return a.key == b.key && IsSame(a.value, b.value);
    });
  }
  if (one.IsNumber() && std::signbit(one.AsNumber()) != std::signbit(other.AsNumber())) return false;
  return one == other;
}

/// What a reader made of a text: its value, or the line of its fault.
struct Reading {
  std::optional<Json> value;
  int faultLine = 0;

  bool operator==(const Reading& other) const {
    if (value && other.value) return IsSame(*value, *other.value);
    return !value && !other.value && faultLine == other.faultLine;
  }
  friend void PrintTo(const Reading& reading, std::ostream* out) {
    *out << (reading.value ? reading.value->Dump() : "a fault on line " + std::to_string(reading.faultLine));
  }
};

/// Counts the lines up to the last character read that is not a line break.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char& operator*() const { return *at; }
  LineCountingIterator& operator++() {
    if (*at++ == '\n') {
      ++breaks;
    } else {
      *line = breaks + 1;
    }
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }

  const char* at;
  int* line;
  int breaks = 0;
};

/// Builds the game's values from the library's reader: a list or an object takes the line of its opening bracket,
/// any other value the line the library has read up to when it hands the value over.
class LibraryReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit LibraryReader(const JsonLimits& limits) : limits(limits) {}

  Reading ReadText(std::string_view text) {
    const LineCountingIterator begin{text.data(), &line};
    const LineCountingIterator end{text.data() + text.size(), &line};
    if (!nlohmann::json::sax_parse(begin, end, this)) return {.faultLine = line};
    return {.value = std::move(root)};
  }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    return number > INT64_MAX ? Add(static_cast<double>(number)) : Add(number);
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return IsShortEnough(text) && Add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::MakeObject()); }
  bool start_array(size_t) override { return Open(Json::MakeArray()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    if (!IsShortEnough(name)) return false;
    open.back().AsObject().push_back({name, {}});
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  static constexpr size_t kDeepestNesting = 64;

  bool IsShortEnough(const std::string& text) const { return text.size() <= limits.longestText; }
  bool Count() { return ++values <= limits.mostValues; }
  bool Open(Json container) {
    if (!Count()) return false;
    open.push_back(std::move(container));
    open.back().SetLine(line);
    return open.size() <= kDeepestNesting;
  }
  bool Close() {
    Json container = std::move(open.back());
    open.pop_back();
    return Add(std::move(container));
  }
  bool Add(Json value) {
    if (value.Line() == 0 && !Count()) return false;
    if (value.Line() == 0) value.SetLine(line);
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().AsArray().push_back(std::move(value));
    } else {
      open.back().AsObject().back().value = std::move(value);
    }
    return true;
  }

  JsonLimits limits;
  size_t values = 0;
  Json root;
  std::vector<Json> open;
  int line = 1;
};

Reading ReadWithLibrary(std::string_view text, const JsonLimits& limits = {}) {
  return LibraryReader(limits).ReadText(text);
}

/// Reads from a buffer of the text's own length, with no terminating zero, so that the sanitizers see any read past
/// its end.
template <class Read>
auto ReadExactBuffer(std::string_view text, Read read) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(text.size());
  std::ranges::copy(text, buffer.get());
  return read(std::string_view(buffer.get(), text.size()));
}

Reading ReadWithGame(std::string_view text) {
  return ReadExactBuffer(text, [](std::string_view exact) {
    try {
      return Reading{.value = Json::Parse(exact, "test")};
    } catch (const ContentError& error) {
      const std::string message = error.what();
      return Reading{.faultLine = std::stoi(message.substr(message.find(':') + 1))};
    }
  });
}

Reading ReadWithGame(std::string_view text, const JsonLimits& limits) {
  return ReadExactBuffer(text, [&](std::string_view exact) { return Reading{.value = Json::TryParse(exact, limits)}; });
}

/// Both readers agree on the text as it stands and under tight limits. The library ends a text at a zero byte, which
/// the game refuses anywhere.
void ExpectAgreement(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) {
    EXPECT_EQ(ReadWithGame(text).value, std::nullopt) << text;
    return;
  }
  EXPECT_EQ(ReadWithGame(text), ReadWithLibrary(text)) << text;
  const JsonLimits tight{.mostValues = 24, .longestText = 6};
  Reading library = ReadWithLibrary(text, tight);
  library.faultLine = 0;  // A reading under limits names no line.
  EXPECT_EQ(ReadWithGame(text, tight), library) << text;
}

/// Small texts that hold every kind of value, escape and character, and most of the ways to get them nearly right.
constexpr std::string_view kSeeds[] = {
    R"({"whole": [0, -0, 7, -12, 9223372036854775807, -9223372036854775808, 18446744073709551615],
  "beyond": [9223372036854775808, -9223372036854775809, 18446744073709551616, 123456789012345678901234567890],
  "real": [0.5, -0.0, 2.5e-3, 1E+2, 1e-2, 6.02214076E23],
  "edge": [1.7976931348623157e308, 1.7976931348623158e308, 2.2250738585072014e-308, 4.9e-324,
    2.4703282292062328e-324, 2.4703282292062327e-324, 2e-324, -1e-400],
  "words": [true, false, null], "empty": [{}, [], ""]})",
    R"(["\u00e9\u00E9\ud83d\ude00\"\\\/\b\f\n\r\t\u0000\u001f", "é€😀", "\x7F", "\uDBFF\uDFFF"])",
    R"([[[[{"deep": [[{"x": [null]}]]}]]]])",
    "\xEF\xBB\xBF {\"a\": 1}",
    "{\n  \"same\": 1,\n  \"same\": 2\n}\n",
    "[\n1\n,\n\"two\"\n,\ttrue\r\n]\n\n",
    "-1.5e-5",
    "1.7976931348623159e308",
    "-1e309",
    "\"\\ud800\\udc00\"",
    "[\"\\uD83D\\u0041\", \"\\uD83D\", \"\xF0\x9F\x98\x80\xE2\x82\xAC\xF4\x8F\xBF\xBF\xEE\x80\x80\"]",
    "\xEF\xBB\xBF\xEF\xBB\xBF{}",
    " \t\r\n [1,\f2] \t\r\n ",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
    "]]]]]]]]]]]]]]",
};

/// What the mutations put in: the characters that steer a reader, and pieces of escapes, numbers and UTF-8.
constexpr std::string_view kPieces[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "\\",
    "/",
    " ",
    "\n",
    "\t",
    "\r",
    "0",
    "1",
    "9",
    "-",
    "+",
    ".",
    "e",
    "E",
    "t",
    "n",
    "\\u",
    "\\ud800",
    "\\udc00",
    "\\u00",
    "1e400",
    "1e-400",
    "00",
    "\x7F",
    "\xC2",
    "\xC3\xA9",
    "\x80",
    "\xBF",
    "\xE0\x80",
    "\xED\xA0\x80",
    "\xF0\x90\x80",
    "\xF4\x90\x80\x80",
    "\xC0\xAF",
    "\xFF",
    "\xEF\xBB\xBF",
    "\x01",
    std::string_view("\0", 1),
};

class Mutator {
 public:
  std::string Mutate(std::string text) {
    for (uint32_t changes = 1 + Below(3); changes > 0; --changes) Change(text);
    return text;
  }

  uint32_t Below(size_t bound) { return static_cast<uint32_t>(random() % bound); }

 private:
  void Change(std::string& text) {
    const size_t at = Below(text.size() + 1);
    const std::string_view piece = kPieces[Below(std::size(kPieces))];
    switch (Below(5)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        break;
      case 1: text.resize(at); break;
      case 2: text.erase(at, Below(8)); break;
      case 3: text.replace(at, std::min<size_t>(1, text.size() - at), piece); break;
      default: text.insert(at, piece);
    }
  }

  std::mt19937 random{20261229};
};

TEST(JsonAgreementTest, EveryShippedFileIsReadAsTheLibraryReadsIt) {
  const std::vector<std::string> files = Assets::List("", ".json");
  ASSERT_GT(files.size(), 100u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string text = Assets::Read(file);
    const Reading game = ReadWithGame(text);
    EXPECT_NE(game.value, std::nullopt);
    EXPECT_EQ(game, ReadWithLibrary(text));
  }
}

TEST(JsonAgreementTest, MutatedTextsAreTakenAndRefusedAsTheLibraryDoes) {
  std::vector<std::string> seeds(std::begin(kSeeds), std::end(kSeeds));
  for (const std::string& file : Assets::List("", ".json")) {
    std::string text = Assets::Read(file);
    if (text.size() < 800) seeds.push_back(std::move(text));
  }
  for (const std::string_view seed : kSeeds) ExpectAgreement(seed);
  Mutator mutator;
  for (int round = 0; round < 3000; ++round) {
    const bool fromSmallSeed = round % 4 != 0;
    const std::string& seed = seeds[fromSmallSeed ? mutator.Below(std::size(kSeeds)) : mutator.Below(seeds.size())];
    ExpectAgreement(mutator.Mutate(seed));
    if (testing::Test::HasFailure()) break;
  }
}

TEST(JsonAgreementTest, NumbersOutOfRangeAreTooLargeOrTooSmallAsTheLibraryJudges) {
  // Whether a number beyond a double is refused as too large or read as zero turns on the power of ten of its first
  // digit, which long runs of digits and long exponents move far apart.
  const std::string zeros(110'000, '0');
  const std::string kTexts[] = {
      "0." + zeros + "1e200000",
      "-0." + zeros + "1e200000",
      "0." + zeros + "1e110001",
      "1" + zeros + "e-200000",
      "1" + zeros + "e-110001",
      "1" + zeros + "e-110000",
      "1" + zeros,
      "0.0" + zeros + "e99999999999999999999",
      "1e-99999999999999999999",
      "1e99999999999999999999",
  };
  for (const std::string& text : kTexts) EXPECT_EQ(ReadWithGame(text), ReadWithLibrary(text)) << text.substr(0, 8);
}

}  // namespace
}  // namespace qm
