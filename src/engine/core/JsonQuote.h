#pragma once

#include <string>

namespace qm {

/// A text as JSON writes it: in quotes, with the escapes that it needs, and a replacement character for each byte that
/// starts no UTF-8 sequence and for each sequence cut short.
std::string QuoteJson(const std::string& text);

}  // namespace qm
