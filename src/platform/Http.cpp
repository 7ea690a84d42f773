#include "platform/Http.h"

#include <httplib.h>

#include <csignal>
#include <thread>

#include "engine/core/Strings.h"

namespace qm {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxBodyBytes = 16 << 20;

std::chrono::milliseconds TimeoutOf(const HttpRequest& request) {
  return std::chrono::milliseconds(static_cast<int>(request.timeoutSeconds * 1000));
}

/// Writing to a connection that the peer has closed must fail the request, not end the process.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

httplib::Request Translate(const HttpRequest& request, std::string path) {
  httplib::Request translated;
  translated.method = request.method;
  translated.path = path.empty() ? "/" : std::move(path);
  translated.headers.insert(request.headers.begin(), request.headers.end());
  translated.body = request.body;
  if (!request.form.empty()) {
    translated.body = httplib::append_query_params("", {request.form.begin(), request.form.end()}).substr(1);
    translated.set_header("Content-Type", "application/x-www-form-urlencoded");
  }
  return translated;
}

HttpResponse Perform(const HttpRequest& request, SteadyClock::time_point deadline) {
  const std::size_t schemeEnd = request.url.find("://");
  if (schemeEnd == std::string::npos) return {};
  const std::size_t pathStart = std::min(request.url.find('/', schemeEnd + 3), request.url.size());

  httplib::Client client(request.url.substr(0, pathStart));
  if (!client.is_valid()) return {};
  client.set_connection_timeout(TimeoutOf(request));
  client.set_read_timeout(TimeoutOf(request));
  client.set_write_timeout(TimeoutOf(request));

  HttpResponse response;
  httplib::Request translated = Translate(request, request.url.substr(pathStart));
  translated.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    response.body.append(data, size);
    return response.body.size() <= kMaxBodyBytes && SteadyClock::now() < deadline;
  };
  const httplib::Result result = client.send(translated);
  if (!result) return {};
  response.status = result->status;
  for (const auto& [name, value] : result->headers) response.headers[ToLower(name)] = value;
  return response;
}

}  // namespace

void ThreadedHttp::Send(HttpRequest request, Callback<HttpResponse> onAnswer) {
  const SteadyClock::time_point deadline = now() + TimeoutOf(request);
  // The thread keeps to real time, also when the game's clock is a test's: it only stops reading what comes too late.
  const SteadyClock::time_point readUntil = SteadyClock::now() + TimeoutOf(request);
  std::packaged_task<HttpResponse()> task([request = std::move(request), readUntil] {
    BlockBrokenPipeSignal();
    try {
      return Perform(request, readUntil);
    } catch (const std::exception&) {
      return HttpResponse();  // The library throws on an address or an answer that it cannot take apart.
    }
  });
  exchanges.push_back({task.get_future(), deadline, std::move(onAnswer)});
  std::thread(std::move(task)).detach();
}

void ThreadedHttp::Deliver() {
  if (exchanges.empty()) return;  // As in nearly every frame: no list is made and dropped.
  for (Exchange& exchange : std::exchange(exchanges, {})) {
    if (exchange.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      exchange.onAnswer(exchange.response.get());
    } else if (now() >= exchange.deadline) {
      exchange.onAnswer({});
    } else {
      exchanges.push_back(std::move(exchange));
    }
  }
}

}  // namespace qm
