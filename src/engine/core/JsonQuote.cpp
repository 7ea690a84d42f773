#include "engine/core/JsonQuote.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// How many bytes follow a sequence's first byte, or -1 where no sequence starts with it.
int FollowingBytes(unsigned char first) {
  if (first < 0x80) return 0;
  if (first < 0xC2) return -1;
  if (first < 0xE0) return 1;
  if (first < 0xF0) return 2;
  if (first < 0xF5) return 3;
  return -1;
}

// The range of the byte after the first in a well-formed sequence, which rules out overlong forms, the surrogates and
// anything above U+10FFFF; every later byte is 0x80 to 0xBF.
std::pair<unsigned char, unsigned char> SecondByteRange(unsigned char first) {
  switch (first) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
  }
}

// The length of the well-formed sequence at `at`; 0 where it is not one, with `length` the bytes that belonged to it
// before the first that did not.
size_t SequenceLength(std::string_view text, size_t at, size_t& length) {
  const auto first = static_cast<unsigned char>(text[at]);
  const int following = FollowingBytes(first);
  length = 1;
  if (following < 0) return 0;
  for (int index = 1; index <= following; ++index, ++length) {
    if (at + length >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[at + length]);
    const auto [least, most] =
        index == 1 ? SecondByteRange(first) : std::pair<unsigned char, unsigned char>{0x80, 0xBF};
    if (byte < least || byte > most) return 0;
  }
  return length;
}

void AppendEscaped(std::string& quoted, char c) {
  switch (c) {
    case '"': quoted += "\\\""; return;
    case '\\': quoted += "\\\\"; return;
    case '\b': quoted += "\\b"; return;
    case '\f': quoted += "\\f"; return;
    case '\n': quoted += "\\n"; return;
    case '\r': quoted += "\\r"; return;
    case '\t': quoted += "\\t"; return;
    default:
      if (static_cast<unsigned char>(c) < 0x20) return void(quoted += fmt::format("\\u{:04x}", static_cast<int>(c)));
      quoted += c;
  }
}

}  // namespace

std::string QuoteJson(const std::string& text) {
  std::string quoted = "\"";
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    if (SequenceLength(text, at, length) == 0) {
      // A sequence cut short gives one replacement, and the byte that cut it starts afresh.
      quoted += kReplacement;
      at += length;
    } else if (length == 1) {
      AppendEscaped(quoted, text[at++]);
    } else {
      quoted.append(text, at, length);
      at += length;
    }
  }
  return quoted + '"';
}

}  // namespace qm
