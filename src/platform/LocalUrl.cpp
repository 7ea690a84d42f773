#include "platform/LocalUrl.h"

#include <regex>

namespace qm {

bool IsLocalHttpUrl(const std::string& url) {
  static const std::regex kLoopback(R"(http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d+)?(/.*)?)");
  return std::regex_match(url, kLoopback);
}

}  // namespace qm
