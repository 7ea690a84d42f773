#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>

#include "engine/core/Lists.h"
#include "platform/Clock.h"
#include "platform/RemoteConfig.h"
#include "server/HttpNetwork.h"

namespace qm {
namespace {

using namespace HttpLimits;

/// Reading and writing, which never wait on the database.
constexpr int kNetworkThreads = 2;
/// The database; passwords are hashed on threads of the back end's own.
constexpr int kWorkerThreads = 16;
constexpr std::chrono::seconds kWriteTime{30};
constexpr std::chrono::seconds kLingerTime{5};
/// For the database, the configuration and the listener.
constexpr int kFilesKeptAside = 128;

constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeaderFieldsTooLarge = 431;

/// Every connection takes a file handle, and the usual default of 1024 is below the cap. So the server takes all that
/// it may, and if that is still too few, holds fewer connections: a connection beyond them must still be accepted, to
/// be closed.
int OpenableFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return kMostConnections;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);
  return static_cast<int>(std::min<rlim_t>(files.rlim_cur, INT_MAX));
}

bool IsMappedV4(const PeerAddress& peer) {
  return std::all_of(peer.begin(), peer.begin() + 10, [](uint8_t byte) { return byte == 0; }) && peer[10] == 0xff &&
         peer[11] == 0xff;
}

/// The holder of the address: an IPv4 address, or an IPv6 /64, as one holder usually has.
std::string HolderOf(const PeerAddress& peer) {
  char text[INET6_ADDRSTRLEN] = "";
  if (IsMappedV4(peer)) return inet_ntop(AF_INET, peer.data() + 12, text, sizeof text);
  PeerAddress network = peer;
  std::fill(network.begin() + 8, network.end(), 0);
  return std::string(inet_ntop(AF_INET6, network.data(), text, sizeof text)) + "/64";
}

/// Connections by the address that they come from.
class ConnectionCount {
 public:
  class Held {
   public:
    Held(ConnectionCount& count, std::string address) : count(count), address(std::move(address)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { count.Release(address); }
    const std::string& Address() const { return address; }

   private:
    ConnectionCount& count;
    std::string address;
  };

  /// Null when the address, or the server, has as many as it may.
  std::unique_ptr<Held> TryHold(const PeerAddress& peer) {
    std::string address = HolderOf(peer);
    const std::scoped_lock lock(mutex);
    int& held = byAddress[address];
    if (held >= kConnectionsPerAddress || total >= most) {
      if (held == 0) byAddress.erase(address);
      return nullptr;
    }
    ++held;
    ++total;
    return std::make_unique<Held>(*this, std::move(address));
  }

 private:
  void Release(const std::string& address) {
    const std::scoped_lock lock(mutex);
    --total;
    if (--byAddress[address] == 0) byAddress.erase(address);
  }

  std::mutex mutex;
  std::map<std::string, int> byAddress;
  int total = 0;
  int most = std::min(kMostConnections, OpenableFiles() - kFilesKeptAside);
};

/// The game shows the moderation buttons to those whom the back end really lets use them.
Json Configuration(Backend& backend, const std::filesystem::path& configFile) {
  Json values = FileRemoteConfig(configFile, [] { return SystemClock().UtcNow(); }).Read();
  values.Set("admins", ToJson(backend.GetAccounts().AdminIds()));
  return values;
}

HttpAnswer Refusal(int status, std::string_view why) {
  return {.status = status, .body = Json(why).Dump(), .keepAlive = false};
}

struct ServerParts {
  Backend& backend;
  const HttpServerOptions& options;
  WorkerPool& workers;
};

/// Runs on a worker: the backend may wait on the database. A sign-in is answered later, once its password is hashed.
void Answer(const ServerParts& parts, const RequestHead& head, std::string_view body, const std::string& address,
            const std::function<void(HttpAnswer)>& send) {
  if (head.method == "GET" && head.target == "/time")
    return send({.body = SystemClock().UtcNow().ToString(), .contentType = "text/plain"});
  if (head.method == "GET" && head.target == "/config")
    return send({.body = Configuration(parts.backend, parts.options.configFile).Dump()});
  if (head.contentType.starts_with("multipart/"))
    return send({.status = 400, .body = Json("The request must be JSON.").Dump()});
  parts.backend.Handle(body, address, [send](const BackendReply& reply) {
    send({.status = ToInt(reply.status), .body = reply.result.Dump()});
  });
}

bool IsServed(const RequestHead& head) {
  const bool isGet = head.method == "GET" && (head.target == "/time" || head.target == "/config");
  return isGet || (head.method == "POST" && head.target == "/api");
}

/// One connection, from its first byte to its last answer. It keeps itself alive through the handlers that it has
/// waiting.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(std::shared_ptr<HttpStream> stream, std::unique_ptr<ConnectionCount::Held> held, const ServerParts& parts)
      : stream(std::move(stream)), held(std::move(held)), parts(parts) {}

  void Start() {
    stream->ExpireAfter(std::chrono::seconds(kHeaderSeconds));
    stream->Handshake([self = shared_from_this()](bool isDone) {
      if (isDone) self->AwaitRequest();
    });
  }

 private:
  /// Waiting costs nothing but the socket; once a request begins, it has to keep up.
  void AwaitRequest() {
    stream->ExpireAfter(std::chrono::seconds(kIdleSeconds));
    stream->AwaitRequest([self = shared_from_this()](bool isDone) {
      if (isDone) self->ReadHead();
    });
  }

  void ReadHead() {
    stream->ExpireAfter(std::chrono::seconds(kHeaderSeconds));
    stream->ReadHead([self = shared_from_this()](ReadResult result) { self->OnHead(result); });
  }

  void OnHead(ReadResult result) {
    if (result != ReadResult::Read) return Refuse(result);
    const RequestHead& head = stream->Head();
    if (head.fieldCount > kMostHeaderFields) return Send(Refusal(kHeaderFieldsTooLarge, "There are too many headers."));
    if (!IsServed(head)) return Send(Refusal(kNotFound, "There is nothing here."));
    stream->ExpireAfter(std::chrono::seconds(kBodySeconds));
    if (head.expectsContinue) {
      return stream->Continue([self = shared_from_this()](bool isDone) {
        if (isDone) self->ReadBody();
      });
    }
    ReadBody();
  }

  void ReadBody() {
    stream->ReadBody([self = shared_from_this()](ReadResult result) { self->OnBody(result); });
  }

  void OnBody(ReadResult result) {
    if (result != ReadResult::Read) return Refuse(result);
    stream->ExpireNever();
    parts.workers.Post([self = shared_from_this(), head = stream->Head(), body = stream->TakeBody()] {
      Answer(self->parts, head, body, self->held->Address(), [self, keepAlive = head.keepAlive](HttpAnswer answer) {
        answer.keepAlive = keepAlive;
        self->stream->Post([self, answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
      });
    });
  }

  void Refuse(ReadResult result) {
    if (result == ReadResult::HeadTooLarge) return Send(Refusal(kHeaderFieldsTooLarge, "The headers are too large."));
    if (result == ReadResult::BodyTooLarge) return Send(Refusal(kPayloadTooLarge, "The request is too large."));
  }

  void Send(HttpAnswer answer) {
    const bool keepAlive = answer.keepAlive;
    stream->ExpireAfter(kWriteTime);
    stream->Write(std::move(answer), [self = shared_from_this(), keepAlive](bool isDone) {
      if (!isDone) return;
      if (keepAlive) return self->AwaitRequest();
      self->stream->Close(kLingerTime);
    });
  }

  std::shared_ptr<HttpStream> stream;
  std::unique_ptr<ConnectionCount::Held> held;
  const ServerParts& parts;
};

void BlockStopSignals(sigset_t& stopSignals) {
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

void Serve(Backend& backend, const HttpServerOptions& options) {
  sigset_t stopSignals;
  BlockStopSignals(stopSignals);
  WorkerPool workers(kWorkerThreads);
  const ServerParts parts{backend, options, workers};
  ConnectionCount connections;  // Outlives the connections, which the network drops as it ends.
  HttpNetwork network({options.certificate, options.privateKey},
                      {.headerBytes = kLargestHeaderBytes, .bodyBytes = Backend::kLargestRequestBytes},
                      [&](std::shared_ptr<HttpStream> stream, const PeerAddress& peer) {
                        std::unique_ptr<ConnectionCount::Held> held = connections.TryHold(peer);
                        if (!held) return;  // Closed at once: one address must not take every connection.
                        std::make_shared<Connection>(std::move(stream), std::move(held), parts)->Start();
                      });
  int port = 0;
  try {
    port = network.Listen(options.host, options.port);
  } catch (const std::exception&) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.host, options.port));
  }
  network.Run(kNetworkThreads);
  fmt::print("Listening on {}://{}:{}\n", network.IsSecure() ? "https" : "http", options.host, port);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  network.Stop();
  workers.Stop();
}

}  // namespace qm
