/*
 * Writes requests as JSON and checks the names, passwords and path segments that they carry.
 * Lengths are counted in bytes, not characters.
 */
#include "platform/backend/Protocol.h"

#include <cctype>

#include "engine/core/Lists.h"

namespace qm {

std::string RequestText(const BackendRequest& request) {
  Json json = ToJson(request);
  json.Set("operation", ToString(request.operation));
  return json.Dump();
}

bool IsValidAccountName(std::string_view name) {
  const auto isAllowed = [](unsigned char c) {
    // The test for ASCII keeps the locale from letting other letters in.
    return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '-' || c == '_';
  };
  return name.size() >= 3 && name.size() <= 32 && AllOf(name, isAllowed);
}

bool IsValidPassword(std::string_view password) {
  return password.size() >= kShortestPassword && password.size() <= 256;
}

bool IsPathSegment(std::string_view text) {
  const auto isAllowed = [](unsigned char c) { return c >= ' ' && c != '/'; };
  // Bytes from 0x80 up pass, so UTF-8 names are allowed.
  return !text.empty() && text.size() <= 128 && text != "." && text != ".." && AllOf(text, isAllowed);
}

}  // namespace qm
