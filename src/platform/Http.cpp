#include "platform/Http.h"

#include <csignal>
#include <thread>

#include "platform/HttpModule.h"

namespace qm {
namespace {

/// Writing to a connection that the peer has closed must fail the request, not end the process.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

void ThreadedHttp::Send(HttpRequest request, Callback<HttpResponse> onAnswer) {
  const SteadyClock::time_point deadline = now() + TimeoutOf(request);
  // The thread keeps to real time, also when the game's clock is a test's: it only stops reading what comes too late.
  const SteadyClock::time_point readUntil = SteadyClock::now() + TimeoutOf(request);
  std::packaged_task<HttpResponse()> task([request = std::move(request), readUntil] {
    BlockBrokenPipeSignal();
    try {
      return HttpModule::OfTheProgram().Perform(request, readUntil);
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
