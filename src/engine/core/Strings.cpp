/*
 * Cuts, joins and converts text for the rest of the engine. Trim and Split copy no characters:
 * their views point into the text given, which must outlive them, while the functions that build
 * new text return strings of their own. The parsers report bad input as an empty optional and do
 * not throw.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace qm {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so "12px" ends early and is refused,
  // as are an empty text and a leading blank.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& letter : shifted) {
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return shifted;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    // Without a further separator the search gives npos, which the minimum turns into the end of
    // the text.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so that only the first piece goes without a separator even
    // when pieces are equal.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at the start for ever. What was put in is not searched again: "aa"
  // with "a" to "ab" gives "abab".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
       text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> number = ParseWhole<double>(text);
  // The conversion also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace qm
