#include "platform/LocalUrl.h"

#include <cctype>

namespace qm {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Takes what `text` starts with if it is `prefix`.
bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a run of digits from the start of `text`, at least one and at most `most`.
bool TakeDigits(std::string_view& text, size_t most) {
  size_t count = 0;
  while (count < text.size() && count < most && IsDigit(text[count])) ++count;
  text.remove_prefix(count);
  return count > 0;
}

// 127 and three more numbers of one to three digits, each after a dot.
bool TakeLoopbackAddress(std::string_view& text) {
  if (!Take(text, "127")) return false;
  for (int part = 0; part < 3; ++part) {
    if (!Take(text, ".") || !TakeDigits(text, 3)) return false;
  }
  return true;
}

bool TakeLocalHost(std::string_view& text) {
  return Take(text, "localhost") || Take(text, "[::1]") || TakeLoopbackAddress(text);
}

bool TakePort(std::string_view& text) { return !Take(text, ":") || TakeDigits(text, std::string_view::npos); }

// Nothing, or a path from its slash on, all on one line.
bool IsPath(std::string_view text) {
  return text.empty() || (text.starts_with('/') && text.find_first_of("\r\n") == std::string_view::npos);
}

}  // namespace

bool IsLocalHttpUrl(const std::string& url) {
  std::string_view rest = url;
  return Take(rest, "http://") && TakeLocalHost(rest) && TakePort(rest) && IsPath(rest);
}

}  // namespace qm
