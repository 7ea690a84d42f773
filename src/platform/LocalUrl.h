#pragma once

#include <string>

namespace qm {

/// An address over plain HTTP to this machine itself: localhost, 127.x.x.x or [::1], with any port and path. Kept
/// apart, as the standard library's regular expressions are long to compile.
bool IsLocalHttpUrl(const std::string& url);

}  // namespace qm
