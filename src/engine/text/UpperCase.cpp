/*
 * Capitalises UTF-8 text by GLib's Unicode rules, so the result may differ in length; empty or
 * malformed input comes back unchanged.
 */
#include "engine/text/UpperCase.h"

#include <glib.h>

#include <memory>

namespace qm {

std::string UpperCase(std::string_view utf8) {
  const auto length = static_cast<gssize>(utf8.size());
  if (utf8.empty() || !g_utf8_validate(utf8.data(), length, nullptr)) return std::string(utf8);
  const std::unique_ptr<char, decltype(&g_free)> upper(g_utf8_strup(utf8.data(), length), &g_free);
  return upper.get();
}

}  // namespace qm
