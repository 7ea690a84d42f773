#pragma once

#include <chrono>

#include "platform/Http.h"

// The exchange itself, through cpp-httplib, which is long to compile and brings OpenSSL along. It is a module of its
// own, which the game loads the first time that it sends a request (`HttpModule`), so that a game played offline
// neither compiles it into its programs nor loads those libraries.
namespace qm {

inline std::chrono::milliseconds TimeoutOf(const HttpRequest& request) {
  return std::chrono::milliseconds(static_cast<int>(request.timeoutSeconds * 1000));
}

/// The module's one entry, found by its name: sends the request and waits for the whole answer, which it stops reading
/// at `readUntil`. Leaves `response` as it is where no whole answer came, and throws where the library cannot take an
/// address or an answer apart.
extern "C" void QuillmoorPerformHttpRequest(const HttpRequest& request, std::chrono::steady_clock::time_point readUntil,
                                            HttpResponse& response);
using PerformHttpRequest = decltype(QuillmoorPerformHttpRequest);
inline constexpr char kPerformHttpRequestName[] = "QuillmoorPerformHttpRequest";

}  // namespace qm
