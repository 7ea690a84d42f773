#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <thread>

#include "engine/core/Lists.h"
#include "platform/Clock.h"
#include "platform/RemoteConfig.h"

namespace qm {
namespace {

constexpr size_t kThreads = 16;
constexpr const char* kJson = "application/json";

std::unique_ptr<httplib::Server> MakeServer(const HttpServerOptions& options) {
  if (options.certificate.empty()) return std::make_unique<httplib::Server>();
  auto secure = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
  if (!secure->is_valid()) throw std::runtime_error("The certificate or its key cannot be used.");
  return secure;
}

/// Reads piece by piece, because a chunked or compressed body declares no length to check beforehand.
BackendReply Answer(Backend& backend, const httplib::Request& request, const httplib::ContentReader& read) {
  if (request.is_multipart_form_data()) return {ReplyStatus::Malformed, "The request must be JSON."};
  std::string body;
  read([&](const char* data, size_t size) { return body.append(data, size).size() <= Backend::kLargestRequestBytes; });
  return backend.Handle(body);
}

/// The game shows the moderation buttons to those whom the back end really lets use them.
Json Configuration(Backend& backend, const std::filesystem::path& configFile) {
  Json values = FileRemoteConfig(configFile).Read();
  values.Set("admins", ToJson(backend.GetAccounts().AdminIds()));
  return values;
}

void AddRoutes(httplib::Server& server, Backend& backend, const HttpServerOptions& options) {
  using httplib::Request, httplib::Response;
  server.Post("/api", [&](const Request& request, Response& response, const httplib::ContentReader& read) {
    const BackendReply reply = Answer(backend, request, read);
    response.status = ToInt(reply.status);
    response.set_content(reply.result.Dump(), kJson);
  });
  server.Get("/time", [](const Request&, Response& response) {
    response.set_content(SystemClock().UtcNow().ToString(), "text/plain");
  });
  server.Get("/config", [&](const Request&, Response& response) {
    response.set_content(Configuration(backend, options.configFile).Dump(), kJson);
  });
  server.set_pre_routing_handler([](const Request& request, Response& response) {
    // Any other request would have its body read whole before it is found to be unwanted.
    if (request.method == "GET" || (request.method == "POST" && request.path == "/api"))
      return httplib::Server::HandlerResponse::Unhandled;
    response.status = ToInt(ReplyStatus::NotFound);
    return httplib::Server::HandlerResponse::Handled;
  });
  server.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
    response.status = ToInt(ReplyStatus::Failed);
  });
}

int Bind(httplib::Server& server, const HttpServerOptions& options) {
  const int port = options.port == 0                                 ? server.bind_to_any_port(options.host)
                   : server.bind_to_port(options.host, options.port) ? options.port
                                                                     : -1;
  if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.host, options.port));
  return port;
}

}  // namespace

void Serve(Backend& backend, const HttpServerOptions& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const std::unique_ptr<httplib::Server> server = MakeServer(options);
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };  // The library takes ownership.
  server->set_keep_alive_max_count(1);  // An idle connection would hold on to a thread.
  int listener = -1;
  server->set_socket_options([&listener](int socket) {
    const int yes = 1;
    setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  AddRoutes(*server, backend, options);
  const int port = Bind(*server, options);
  listen(listener, SOMAXCONN);  // The library's own queue holds only five callers.

  const std::jthread listening([&] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
  fmt::print("Listening on {}://{}:{}\n", options.certificate.empty() ? "http" : "https", options.host, port);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server->stop();
}

}  // namespace qm
