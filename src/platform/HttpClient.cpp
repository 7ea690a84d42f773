/*
 * Performs one HTTP exchange on the calling thread and blocks until it ends. The address is split
 * into host and path, `Translate` puts the request into cpp-httplib's form, and the answer gathers
 * in a local response. That one is moved to the caller's only after the exchange has succeeded, so
 * an early return leaves the caller's untouched.
 */
#include "platform/HttpClient.h"

#include <httplib.h>

#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 << 20;

httplib::Request Translate(const HttpRequest& request, std::string path) {
  httplib::Request translated;
  translated.method = request.method;
  translated.path = path.empty() ? "/" : std::move(path);
  translated.headers.insert(request.headers.begin(), request.headers.end());
  translated.body = request.body;
  if (!request.form.empty()) {
    // `append_query_params` on an empty path gives "?a=1&b=2"; `substr(1)` drops the question
    // mark, which has no place in a body.
    translated.body = httplib::append_query_params("", {request.form.begin(), request.form.end()}).substr(1);
    translated.set_header("Content-Type", "application/x-www-form-urlencoded");
  }
  return translated;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void QuillmoorPerformHttpRequest(
    const HttpRequest& request, std::chrono::steady_clock::time_point readUntil, HttpResponse& response) {
  const std::size_t schemeEnd = request.url.find("://");
  if (schemeEnd == std::string::npos) return;
  // Without a slash after the host, `find` gives npos, which `min` cuts to the length: the path is
  // then empty and `Translate` sends "/".
  const std::size_t pathStart = std::min(request.url.find('/', schemeEnd + 3), request.url.size());

  httplib::Client client(request.url.substr(0, pathStart));
  if (!client.is_valid()) return;
  client.set_connection_timeout(TimeoutOf(request));
  client.set_read_timeout(TimeoutOf(request));
  client.set_write_timeout(TimeoutOf(request));

  HttpResponse received;
  httplib::Request translated = Translate(request, request.url.substr(pathStart));
  translated.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    received.body.append(data, size);
    // Returning false makes the library abandon the exchange, so that an answer too large or too
    // late counts as none.
    return received.body.size() <= kMaxBodyBytes && std::chrono::steady_clock::now() < readUntil;
  };
  const httplib::Result result = client.send(translated);
  if (!result) return;
  received.status = result->status;
  for (const auto& [name, value] : result->headers) received.headers[ToLower(name)] = value;
  response = std::move(received);
}

}  // namespace qm
