#pragma once

#include <string>

namespace qm {

/// A text as JSON writes it: in quotes, with the escapes that it needs, and a replacement character for each byte
/// that is not UTF-8. Kept apart from the reader and the writer, as the library that does it is long to compile.
std::string QuoteJson(const std::string& text);

}  // namespace qm
