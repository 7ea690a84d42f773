#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/core/Errors.h"

namespace qm {
namespace {

constexpr size_t kDeepestNesting = 64;

/// Reads JSON as the standard has it, straight into `Json`. A value keeps its line, a list or an object that of its
/// opening bracket; a fault names the line of the last character read that is no line break.
class Parser {
 public:
  Parser(std::string_view text, std::string_view source, const JsonLimits& limits)
      : at(text.data()), end(text.data() + text.size()), source(source), limits(limits) {}

  Json Parse() {
    SkipByteOrderMark();
    Json root;
    Value(root, 1);
    SkipSpace();
    // Nothing may follow the value, not even after a zero byte: a document from outside cannot pass for the part of
    // it before one.
    if (at != end) Fail("there is more after the value");
    return root;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  [[noreturn]] void Fail(std::string_view problem) {
    if (at != end && *at != '\n') ReadOn();
    throw ContentError(source, line, problem);
  }

  /// Marks the character at hand, which is no line break, as read.
  void ReadOn() { line = breaks + 1; }

  bool IsAt(char c) const { return at != end && *at == c; }

  void Expect(char c, std::string_view problem) {
    if (!IsAt(c)) Fail(problem);
    ReadOn();
    ++at;
  }

  void SkipByteOrderMark() {
    if (!IsAt('\xEF')) return;
    ReadOn();
    if (end - at < 3 || at[1] != '\xBB' || at[2] != '\xBF') Fail("the byte order mark is broken");
    at += 3;
  }

  void SkipSpace() {
    for (; at != end; ++at) {
      if (*at == '\n') {
        ++breaks;
      } else if (*at == ' ' || *at == '\t' || *at == '\r') {
        ReadOn();
      } else {
        return;
      }
    }
  }

  void Count() {
    if (++values > limits.mostValues) Fail("there are too many values");
  }

  void Limit(const std::string& text) {
    if (text.size() > limits.longestText) Fail("a text is too long");
  }

  /// Fills `into`, which is null, in place: a list or an object is filled where it will stay.
  void Value(Json& into, size_t depth) {
    SkipSpace();
    if (at == end) Fail("the text ends where a value should be");
    ReadOn();
    Count();
    const int startLine = line;
    switch (*at) {
      case '{': Object(into, depth); break;
      case '[': List(into, depth); break;
      case '"': into = String(); break;
      case 't': into = Word("true", true); break;
      case 'f': into = Word("false", false); break;
      case 'n': into = Word("null", nullptr); break;
      default:
        if (*at != '-' && !IsDigit(*at)) Fail("a value should be here");
        into = Number();
    }
    into.SetLine(startLine);
  }

  void Open(size_t depth) {
    if (depth > kDeepestNesting) Fail("nested too deeply");
    ++at;
    SkipSpace();
  }

  /// The members of an object are gathered apart, one gathering for each depth, and moved into it once all are read,
  /// which spares moving them as the object grows.
  void Object(Json& into, size_t depth) {
    Open(depth);
    Json::Members& members = membersAt[depth];
    members.clear();
    if (!IsAt('}')) {
      for (;; SkipSpace()) {
        if (!IsAt('"')) Fail("a key should be here");
        ReadOn();
        // A repeated key keeps its place beside the first, which is the one found; both are written back.
        members.push_back({String(), {}});
        SkipSpace();
        Expect(':', "a colon should follow the key");
        Value(members.back().value, depth + 1);
        SkipSpace();
        if (IsAt('}')) break;
        Expect(',', "a comma or the end of the object should be here");
      }
    }
    Close();
    into = Json::MakeObject(MovedOut(members));
  }

  void List(Json& into, size_t depth) {
    Open(depth);
    Json::Array& items = itemsAt[depth];
    items.clear();
    if (!IsAt(']')) {
      for (;; SkipSpace()) {
        Value(items.emplace_back(), depth + 1);
        SkipSpace();
        if (IsAt(']')) break;
        Expect(',', "a comma or the end of the list should be here");
      }
    }
    Close();
    into = Json::MakeArray(MovedOut(items));
  }

  /// A gathering's items, moved into a list of their own size; the gathering keeps its room for the next.
  template <class Items>
  static Items MovedOut(Items& gathered) {
    Items items;
    items.reserve(gathered.size());
    for (auto& item : gathered) items.push_back(std::move(item));
    return items;
  }

  void Close() {
    ReadOn();
    ++at;
  }

  Json Word(std::string_view word, Json value) {
    for (char letter : word) {
      if (!IsAt(letter)) Fail("a value is misspelt");
      ++at;
    }
    return value;
  }

  std::string String() {
    ++at;
    std::string text;
    for (const char* plain = at;;) {
      if (at == end) Fail("a text has no end");
      const auto c = static_cast<unsigned char>(*at);
      if (c == '"' || c == '\\') {
        text.append(plain, at);
        if (c == '"') {
          ++at;
          Limit(text);
          return text;
        }
        Escape(text);
        plain = at;
      } else if (c < 0x20) {
        Fail("a text holds a control character");
      } else if (c < 0x80) {
        ++at;
      } else {
        SkipUtf8Sequence();
      }
    }
  }

  /// Steps over one well-formed sequence of two to four bytes of UTF-8.
  void SkipUtf8Sequence() {
    const auto first = static_cast<unsigned char>(*at);
    struct Range {
      unsigned char low, high;
    };
    constexpr Range kTail{0x80, 0xBF};
    std::array<Range, 3> tails{kTail, kTail, kTail};
    size_t length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
      length = 1;
    } else if (first >= 0xE0 && first <= 0xEF) {
      length = 2;
      if (first == 0xE0) tails[0] = {0xA0, 0xBF};
      if (first == 0xED) tails[0] = {0x80, 0x9F};
    } else if (first >= 0xF0 && first <= 0xF4) {
      length = 3;
      if (first == 0xF0) tails[0] = {0x90, 0xBF};
      if (first == 0xF4) tails[0] = {0x80, 0x8F};
    } else {
      Fail("a text is not UTF-8");
    }
    ++at;
    for (size_t index = 0; index < length; ++index, ++at) {
      const auto c = at == end ? 0 : static_cast<unsigned char>(*at);
      if (c < tails[index].low || c > tails[index].high) Fail("a text is not UTF-8");
    }
  }

  void Escape(std::string& text) {
    ++at;
    if (at == end) Fail("a text has no end");
    const char c = *at++;
    switch (c) {
      case '"':
      case '\\':
      case '/': text += c; return;
      case 'b': text += '\b'; return;
      case 'f': text += '\f'; return;
      case 'n': text += '\n'; return;
      case 'r': text += '\r'; return;
      case 't': text += '\t'; return;
      case 'u': return AppendUtf8(text, CodePoint());
      default: --at; Fail("a text holds an unknown escape");
    }
  }

  char32_t CodePoint() {
    const char32_t unit = HexUnit();
    if (unit >= 0xDC00 && unit <= 0xDFFF) Fail("a text holds half a character");
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    if (!IsAt('\\') || end - at < 2 || at[1] != 'u') Fail("a text holds half a character");
    at += 2;
    const char32_t low = HexUnit();
    if (low < 0xDC00 || low > 0xDFFF) Fail("a text holds half a character");
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  char32_t HexUnit() {
    char32_t unit = 0;
    for (int digit = 0; digit < 4; ++digit, ++at) {
      const char c = at == end ? '\0' : *at;
      const int value = IsDigit(c) ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : -1;
      if (value < 0) Fail("a text holds a broken escape");
      unit = unit * 16 + static_cast<char32_t>(value);
    }
    return unit;
  }

  static void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) return void(text += static_cast<char>(code));
    const int tails = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[tails] | (code >> (6 * tails)));
    for (int tail = tails - 1; tail >= 0; --tail) text += static_cast<char>(0x80 | ((code >> (6 * tail)) & 0x3F));
  }

  void SkipDigits() {
    if (at == end || !IsDigit(*at)) Fail("a number is broken");
    while (at != end && IsDigit(*at)) ++at;
  }

  Json Number() {
    const char* start = at;
    if (IsAt('-')) ++at;
    if (IsAt('0')) {
      ++at;
    } else {
      SkipDigits();
    }
    bool isWhole = true;
    if (IsAt('.')) {
      isWhole = false;
      ++at;
      SkipDigits();
    }
    if (IsAt('e') || IsAt('E')) {
      isWhole = false;
      ++at;
      if (IsAt('+') || IsAt('-')) ++at;
      SkipDigits();
    }
    if (isWhole) {
      if (std::optional<Json> whole = WholeNumber(start)) return *std::move(whole);
    }
    double number = 0;
    if (std::from_chars(start, at, number).ec == std::errc::result_out_of_range) {
      if (IsHuge(start)) Fail("a number is too large");
      number = *start == '-' ? -0.0 : 0.0;
    }
    return number;
  }

  /// A whole number beyond 64 bits is read as a real one.
  std::optional<Json> WholeNumber(const char* start) const {
    if (*start == '-') {
      int64_t number = 0;
      if (std::from_chars(start, at, number).ec == std::errc()) return number;
    } else {
      uint64_t number = 0;
      if (std::from_chars(start, at, number).ec == std::errc()) {
        return number > INT64_MAX ? Json(static_cast<double>(number)) : Json(static_cast<int64_t>(number));
      }
    }
    return std::nullopt;
  }

  /// Whether a number out of range is too large rather than too small, from the power of ten of its first digit. The
  /// counts are exact for any text that fits in memory, however long its digits and its exponent.
  bool IsHuge(const char* start) const {
    const std::string_view digits(start, at);
    const size_t mark = std::min(digits.find_first_of("eE"), digits.size());
    const std::string_view mantissa = digits.substr(0, mark);
    const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
    const std::string_view fraction = mantissa.substr(std::min(whole.size() + 1, mantissa.size()));
    const size_t firstDigit = whole.find_first_not_of("-0");
    const int64_t lead = firstDigit != std::string_view::npos ? static_cast<int64_t>(whole.size() - firstDigit)
                                                              : -static_cast<int64_t>(fraction.find_first_not_of('0'));
    return Exponent(digits.substr(std::min(mark + 1, digits.size()))) + lead > 0;
  }

  /// The exponent of a number, held short of any overflow far beyond the length of a text.
  static int64_t Exponent(std::string_view exponent) {
    constexpr int64_t kFarBeyond = int64_t{1} << 50;
    const bool isNegative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
    int64_t power = 0;
    for (char c : exponent) power = std::min(power * 10 + (c - '0'), kFarBeyond);
    return isNegative ? -power : power;
  }

  const char* at;
  const char* end;
  std::string_view source;
  JsonLimits limits;
  size_t values = 0;
  int breaks = 0;
  int line = 1;
  std::array<Json::Members, kDeepestNesting + 1> membersAt;
  std::array<Json::Array, kDeepestNesting + 1> itemsAt;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) { return Parser(text, source, {}).Parse(); }

std::optional<Json> Json::TryParse(std::string_view text, const JsonLimits& limits) {
  try {
    return Parser(text, "JSON", limits).Parse();
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

}  // namespace qm
