/*
 * Fills a format by scanning it for placeholders and writing the argument that each one names.
 * FormatList walks the format and hands the inside of a placeholder to FillPlaceholder, which
 * picks the argument and passes its style on to WriteArgument. Finite reals, and integers with a
 * style, become a Decimal, whose digits Write rounds and lays out as a NumberStyle asks.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Strings.h"

namespace qm {
namespace {

// The defaults are the plain style: 0.5 is written as "0.5" and 2.0 as "2", with ten decimals at
// most.
struct NumberStyle {
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 10;
  bool isGrouped = false;
  bool isPercent = false;
};

// Counts marks and ignores their places: "#,##0.0#" gives one whole digit, one to two decimals and
// grouping. At least one whole digit is kept, so "#.##" still writes 0.5 with its leading zero.
NumberStyle ParsePattern(std::string_view pattern) {
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view decimals = pattern.substr(whole.size());
  const auto count = [](std::string_view text, char mark) { return static_cast<int>(std::ranges::count(text, mark)); };
  return {.wholeDigits = std::max(count(whole, '0'), 1),
          .leastDecimals = count(decimals, '0'),
          .mostDecimals = count(decimals, '0') + count(decimals, '#'),
          .isGrouped = count(whole, ',') > 0,
          .isPercent = pattern.ends_with('%')};
}

NumberStyle ParseStyle(std::string_view style) {
  if (style.empty()) return {};
  // Needs a style that is not empty, hence the return above. Where no number can be read, f, n and
  // p fall back on two decimals, and d pads to a single digit.
  const std::optional<int64_t> given = ParseInteger(style.substr(1));
  const int digits = static_cast<int>(std::clamp<int64_t>(given.value_or(2), 0, 20));
  switch (ToLower(style).front()) {
    case 'd': return {.wholeDigits = given ? std::max(digits, 1) : 1, .mostDecimals = 0};
    case 'f': return {.leastDecimals = digits, .mostDecimals = digits};
    case 'n': return {.leastDecimals = digits, .mostDecimals = digits, .isGrouped = true};
    case 'p': return {.leastDecimals = digits, .mostDecimals = digits, .isGrouped = true, .isPercent = true};
    default: return ParsePattern(style);
  }
}

/// A number as decimal digits, so that rounding sees 2.675 as it is written and not as it is stored.
struct Decimal {
  static Decimal Of(int64_t number) {
    // The sign is cut from the text rather than the number negated, as the lowest int64_t has no
    // positive counterpart.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {digits, static_cast<int>(digits.size()), number < 0};
  }
  static Decimal Of(double number, int significantDigits) {
    // As "d.ddddde-xx": the digits as they are rounded to that many, and the power of ten of the first.
    std::array<char, 64> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number),
                                    std::chars_format::scientific, significantDigits - 1)
                          .ptr;
    const std::string_view text(buffer.data(), end);
    const size_t exponent = text.find('e');
    std::string digits(1, text.front());
    // Skips the point at index 1, so at least two significant digits must be asked for.
    digits.append(text.substr(2, exponent - 2));
    std::string_view power = text.substr(exponent + 1);
    const bool isPowerNegative = power.front() == '-';
    // from_chars takes no plus sign, so the sign is removed by hand.
    power.remove_prefix(1);
    int powerOfTen = 0;
    std::from_chars(power.data(), power.data() + power.size(), powerOfTen);
    // The point is counted from the front of the digits: 0.0125 has the power -2, so its point is
    // -1, one zero ahead of "125".
    return {std::move(digits), (isPowerNegative ? -powerOfTen : powerOfTen) + 1, number < 0};
  }

  // Keeps one digit beyond the wanted decimals to decide the rounding. For 2.675 and two decimals,
  // "02675" loses its 5 and "0267" becomes "0268", with the point at 2.
  void RoundTo(int decimals) {
    if (point < 0) digits.insert(0, -point, '0');
    digits.insert(0, "0");  // Takes the carry.
    point = std::max(point, 0) + 1;
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    // A 9 turns to 0 and carries on to the left; the zero put in front stops the carry at the
    // latest.
    for (auto digit = digits.rbegin(); roundsUp && ++*digit > '9'; ++digit) *digit = '0';
  }

  std::string digits;
  int point;
  bool isNegative;
};

std::string Write(Decimal number, const NumberStyle& style) {
  if (style.isPercent) number.point += 2;
  number.RoundTo(style.mostDecimals);
  std::string whole = number.digits.substr(0, number.point);
  std::string decimals = number.digits.substr(number.point);
  whole.erase(0, whole.find_first_not_of('0'));
  decimals.erase(decimals.find_last_not_of('0') + 1);
  // Must be settled before zeros are padded back: both parts are empty only when the value rounded
  // to zero, so -0.001 with "f2" gives "0.00" without a minus.
  const bool hasSign = number.isNegative && !(whole.empty() && decimals.empty());

  whole.insert(0, std::max(style.wholeDigits - std::ssize(whole), ptrdiff_t{0}), '0');
  decimals.append(std::max(style.leastDecimals - std::ssize(decimals), ptrdiff_t{0}), '0');
  // Goes from right to left, so that a comma does not shift the places still to come: 1234567
  // takes commas at 4 and then at 1.
  for (int at = static_cast<int>(whole.size()) - 3; style.isGrouped && at > 0; at -= 3) whole.insert(at, ",");
  std::string text = hasSign ? "-" : "";
  text += whole;
  if (!decimals.empty()) text.append(1, '.').append(decimals);
  if (style.isPercent) text += '%';
  return text;
}

/// Whatever the style: "inf", "-inf", "nan" or "-nan".
std::string WriteNonFinite(double number) {
  return std::string(std::signbit(number) ? "-" : "") + (std::isnan(number) ? "nan" : "inf");
}

std::string WriteReal(double number, int significantDigits, std::string_view style) {
  return std::isfinite(number) ? Write(Decimal::Of(number, significantDigits), ParseStyle(style))
                               : WriteNonFinite(number);
}

/// Asks the variant for each kind in turn, which compiles much less than a visitor does.
std::string WriteArgument(const FormatArgument& argument, std::string_view style) {
  const auto& value = argument.value;
  if (const int64_t* number = std::get_if<int64_t>(&value)) {
    return style.empty() ? std::to_string(*number) : Write(Decimal::Of(*number), ParseStyle(style));
  }
  // Seven digits hide what widening to double adds: 0.1f would otherwise show as 0.1000000015.
  if (const float* number = std::get_if<float>(&value)) return WriteReal(*number, 7, style);
  if (const double* number = std::get_if<double>(&value)) return WriteReal(*number, 15, style);
  return *std::get_if<std::string>(&value);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
  const size_t colon = inside.find(':');
  const std::optional<int64_t> index = ParseInteger(inside.substr(0, colon));
  // No value tells FormatList to leave the placeholder as it stands.
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  return WriteArgument(arguments[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

}  // namespace

bool FormatArgument::operator==(const FormatArgument& other) const {
  // Different kinds are unequal, so 1 differs from 1.0; past this check, reading the other value
  // as the same kind cannot give null.
  if (value.index() != other.value.index()) return false;
  if (const int64_t* number = std::get_if<int64_t>(&value)) return *number == *std::get_if<int64_t>(&other.value);
  if (const float* number = std::get_if<float>(&value)) return *number == *std::get_if<float>(&other.value);
  if (const double* number = std::get_if<double>(&value)) return *number == *std::get_if<double>(&other.value);
  const std::string* text = std::get_if<std::string>(&value);
  return !text || *text == *std::get_if<std::string>(&other.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!format.empty()) {
    const size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : FillPlaceholder(format.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      format.remove_prefix(close + 1);
    } else {
      // Copies one character and goes on right behind it, so an unfilled placeholder passes
      // through piece by piece and a later one is still found. Of a doubled brace, one is copied
      // and both are skipped.
      text += format.front();
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace qm
