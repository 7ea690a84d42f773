/*
 * Serves canned replies over HTTP from a listener thread while the test sets them from its own.
 * Replies, the latest parameters and the closing flag are shared under one mutex. The constructor
 * returns only once the server is running.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qm {

struct LoopbackServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    lastParameters = request.params;
    // A copy, because the wait below gives up the lock and `Answer` may then replace the entry.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    // Waiting releases the mutex, so other requests, `Answer` and the destructor can go on.
    if (reply.hangs) closing.wait(lock, [this] { return isClosing; });
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
    if (!reply.dateHeader.empty()) response.set_header("Date", reply.dateHeader);
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  std::condition_variable closing;
  bool isClosing = false;
  std::map<std::string, Reply> replies;
  Parameters lastParameters;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    state->Handle(request, response);
  };
  state->server.Get(".*", handle).Post(".*", handle);
  // Binding comes before the thread starts, so the port is known by the time `Url` can be called.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(state->mutex);
    state->isClosing = true;
  }
  // Hanging handlers must wake before the join, or the listener would wait for them forever.
  state->closing.notify_all();
  state->server.stop();
  state->listener.join();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state->mutex);
  state->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

LoopbackServer::Parameters LoopbackServer::LastParameters() const {
  const std::scoped_lock lock(state->mutex);
  return state->lastParameters;
}

}  // namespace qm
