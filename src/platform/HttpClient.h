#pragma once

#include <chrono>

#include "platform/Http.h"

// The exchange itself, through cpp-httplib, which is long to compile and kept out of the files that only pass requests
// on.
namespace qm {

std::chrono::milliseconds TimeoutOf(const HttpRequest& request);

/// Sends the request and waits for the whole answer, which it stops reading at `readUntil`. Throws where the library
/// cannot take an address or an answer apart.
HttpResponse PerformRequest(const HttpRequest& request, std::chrono::steady_clock::time_point readUntil);

}  // namespace qm
