#pragma once

#include <string>

namespace qm {

/// An address over plain HTTP to this machine itself: localhost, 127.x.x.x or [::1], with any port and path.
bool IsLocalHttpUrl(const std::string& url);

}  // namespace qm
