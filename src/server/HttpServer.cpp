#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>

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

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeaderFieldsTooLarge = 431;
constexpr int kServiceUnavailable = 503;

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

/// The network of the peer's first `ipv4Bits` or `ipv6Bits`, as text; a whole address without its length.
std::string NetworkOf(const PeerAddress& peer, int ipv4Bits, int ipv6Bits) {
  const bool isV4 = IsMappedV4(peer);
  const int bits = isV4 ? ipv4Bits : ipv6Bits;
  PeerAddress network = peer;
  std::fill(network.begin() + (isV4 ? 12 : 0) + bits / 8, network.end(), 0);
  char text[INET6_ADDRSTRLEN] = "";
  inet_ntop(isV4 ? AF_INET : AF_INET6, network.data() + (isV4 ? 12 : 0), text, sizeof text);
  return bits == (isV4 ? 32 : 128) ? text : fmt::format("{}/{}", text, bits);
}

/// An IPv4 address, or an IPv6 /64, as one holder usually has.
std::string HolderOf(const PeerAddress& peer) { return NetworkOf(peer, 32, 64); }

/// The addresses that one network usually has: an IPv4 /24 or an IPv6 /48.
std::string GroupOf(const PeerAddress& peer) { return NetworkOf(peer, 24, 48); }

/// What a connection is doing, as the table that makes room for new ones sees it.
enum class Activity { Reading, Waiting, Answering };

/// The server's connections, counted by the address and the group of addresses that they come from. When the table is
/// full, a new connection takes the place of the one that has waited longest: first of those waiting for their next
/// request, then of those reading one. A connection whose request is being answered keeps its place.
class ConnectionTable {
  struct Entry {
    std::string address;
    std::string group;
    std::weak_ptr<HttpStream> stream;
    Activity activity = Activity::Reading;
    std::list<Entry*>::iterator position;
    /// By the table, to make room; it is then counted no more.
    bool isClosed = false;
  };

 public:
  class Place {
   public:
    Place(ConnectionTable& table, std::unique_ptr<Entry> entry) : table(table), entry(std::move(entry)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { table.Leave(*entry); }
    const std::string& Address() const { return entry->address; }
    const std::string& Group() const { return entry->group; }
    void Become(Activity activity) { table.Move(*entry, activity); }

   private:
    ConnectionTable& table;
    std::unique_ptr<Entry> entry;
  };

  /// Null when the connection's address or group has as many as it may, or every place is being answered.
  std::unique_ptr<Place> TryEnter(const PeerAddress& peer, std::weak_ptr<HttpStream> stream) {
    auto entry = std::make_unique<Entry>(Entry{.address = HolderOf(peer), .group = GroupOf(peer), .stream = stream});
    std::shared_ptr<HttpStream> makingRoom;
    {
      const std::scoped_lock lock(mutex);
      if (CountOf(byAddress, entry->address) >= kConnectionsPerAddress ||
          CountOf(byGroup, entry->group) >= kConnectionsPerGroup)
        return nullptr;
      if (total >= most && !MakeRoom(makingRoom)) return nullptr;
      Count(*entry, 1);
      Link(*entry);
    }
    if (makingRoom) makingRoom->Abort();
    return std::make_unique<Place>(*this, std::move(entry));
  }

 private:
  static int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }

  static void Add(std::map<std::string, int>& counts, const std::string& key, int change) {
    if ((counts[key] += change) == 0) counts.erase(key);
  }

  void Count(const Entry& entry, int change) {
    total += change;
    Add(byAddress, entry.address, change);
    Add(byGroup, entry.group, change);
  }

  std::list<Entry*>* ListOf(Activity activity) {
    if (activity == Activity::Waiting) return &waiting;
    if (activity == Activity::Reading) return &reading;
    return nullptr;
  }

  void Link(Entry& entry) {
    if (std::list<Entry*>* list = ListOf(entry.activity)) entry.position = list->insert(list->end(), &entry);
  }

  void Unlink(Entry& entry) {
    if (std::list<Entry*>* list = ListOf(entry.activity)) list->erase(entry.position);
  }

  /// Frees the place of the connection that has waited longest, which is then `toClose`.
  bool MakeRoom(std::shared_ptr<HttpStream>& toClose) {
    std::list<Entry*>& from = waiting.empty() ? reading : waiting;
    if (from.empty()) return false;
    Entry& entry = *from.front();
    Unlink(entry);
    Count(entry, -1);
    entry.isClosed = true;
    toClose = entry.stream.lock();
    return true;
  }

  void Move(Entry& entry, Activity activity) {
    const std::scoped_lock lock(mutex);
    if (entry.isClosed) return;
    Unlink(entry);
    entry.activity = activity;
    Link(entry);
  }

  void Leave(Entry& entry) {
    const std::scoped_lock lock(mutex);
    if (entry.isClosed) return;
    Unlink(entry);
    Count(entry, -1);
  }

  std::mutex mutex;
  std::map<std::string, int> byAddress;
  std::map<std::string, int> byGroup;
  /// Each from the longest waiting.
  std::list<Entry*> waiting;
  std::list<Entry*> reading;
  int total = 0;
  int most = std::min(kMostConnections, OpenableFiles() - kFilesKeptAside);
};

/// The bytes of request bodies that the server holds at once, in all, and for each address and its group, so that a
/// few addresses cannot take all of it. A request takes its share before its body is read, as much as its
/// Content-Length says, and gives it back once answered.
class BodyBudget {
 public:
  class Share {
   public:
    Share(BodyBudget& budget, std::string address, std::string group, size_t bytes)
        : budget(budget), address(std::move(address)), group(std::move(group)), bytes(bytes) {}
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { budget.Give(address, group, bytes); }

   private:
    BodyBudget& budget;
    std::string address;
    std::string group;
    size_t bytes;
  };

  /// Null when that is more than is left, in all or to the address or its group.
  std::unique_ptr<Share> Take(const std::string& address, const std::string& group, size_t bytes) {
    const std::scoped_lock lock(mutex);
    if (held + bytes > kBufferedBodyBytes || HeldBy(byAddress, address) + bytes > kBufferedBodyBytesPerAddress ||
        HeldBy(byGroup, group) + bytes > kBufferedBodyBytesPerGroup)
      return nullptr;
    held += bytes;
    byAddress[address] += bytes;
    byGroup[group] += bytes;
    return std::make_unique<Share>(*this, address, group, bytes);
  }

 private:
  static size_t HeldBy(const std::map<std::string, size_t>& shares, const std::string& key) {
    const auto found = shares.find(key);
    return found == shares.end() ? 0 : found->second;
  }

  static void GiveBack(std::map<std::string, size_t>& shares, const std::string& key, size_t bytes) {
    if ((shares[key] -= bytes) == 0) shares.erase(key);
  }

  void Give(const std::string& address, const std::string& group, size_t bytes) {
    const std::scoped_lock lock(mutex);
    held -= bytes;
    GiveBack(byAddress, address, bytes);
    GiveBack(byGroup, group, bytes);
  }

  std::mutex mutex;
  size_t held = 0;
  std::map<std::string, size_t> byAddress;
  std::map<std::string, size_t> byGroup;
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
  BodyBudget& bodies;
};

/// Runs on a worker: the backend may wait on the database. A sign-in is answered later, once its password is hashed.
void Answer(const ServerParts& parts, const RequestHead& head, std::string_view body, const std::string& address,
            const std::function<void(HttpAnswer)>& send) {
  if (head.method == "GET" && head.target == "/time")
    return send({.body = SystemClock().UtcNow().ToString(), .contentType = "text/plain"});
  if (head.method == "GET" && head.target == "/config")
    return send({.body = Configuration(parts.backend, parts.options.configFile).Dump()});
  if (head.contentType.starts_with("multipart/"))
    return send({.status = kBadRequest, .body = Json("The request must be JSON.").Dump()});
  parts.backend.Handle(body, address, [send](const BackendReply& reply) {
    send({.status = ToInt(reply.status), .body = reply.result.Dump()});
  });
}

/// A chunked body's trailer counts with the header.
bool FieldsFit(const RequestHead& head) {
  return head.fieldCount <= kMostHeaderFields && head.bytes <= kLargestHeaderBytes;
}

std::optional<HttpAnswer> HeadRefusal(const RequestHead& head) {
  if (!FieldsFit(head)) return Refusal(kHeaderFieldsTooLarge, "There are too many headers.");
  // A length said twice, or in a coding that the server does not undo, frames the request one way here and perhaps
  // another on the way.
  if (head.hasTransferEncoding && (!head.isChunked || head.contentLength))
    return Refusal(kBadRequest, "The request's length is unclear.");
  return std::nullopt;
}

bool IsServed(const RequestHead& head) {
  const bool isGet = head.method == "GET" && (head.target == "/time" || head.target == "/config");
  return isGet || (head.method == "POST" && head.target == "/api");
}

/// One connection, from its first byte to its last answer. It keeps itself alive through the handlers that it has
/// waiting.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(std::shared_ptr<HttpStream> stream, std::unique_ptr<ConnectionTable::Place> place,
             const ServerParts& parts)
      : stream(std::move(stream)), place(std::move(place)), parts(parts) {}

  void Start() {
    stream->ExpireAfter(std::chrono::seconds(kHeaderSeconds));
    stream->Handshake([self = shared_from_this()](bool isDone) {
      if (isDone) self->AwaitRequest();
    });
  }

 private:
  /// Waiting costs nothing but the socket; once a request begins, it has to keep up.
  void AwaitRequest() {
    place->Become(Activity::Waiting);
    stream->ExpireAfter(std::chrono::seconds(kIdleSeconds));
    stream->AwaitRequest([self = shared_from_this()](bool isDone) {
      if (isDone) self->ReadHead();
    });
  }

  void ReadHead() {
    place->Become(Activity::Reading);
    stream->ExpireAfter(std::chrono::seconds(kHeaderSeconds));
    stream->ReadHead([self = shared_from_this()](ReadResult result) { self->OnHead(result); });
  }

  void OnHead(ReadResult result) {
    if (result != ReadResult::Read) return Refuse(result);
    const RequestHead& head = stream->Head();
    if (std::optional<HttpAnswer> refusal = HeadRefusal(head)) return Send(std::move(*refusal));
    // A chunked body says its length only at its end.
    bodyShare = parts.bodies.Take(place->Address(), place->Group(),
                                  head.isChunked ? Backend::kLargestRequestBytes : head.contentLength.value_or(0));
    if (!bodyShare) return Send(Refusal(kServiceUnavailable, "The server is busy. Try again in a moment."));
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
    const RequestHead& head = stream->Head();
    if (!FieldsFit(head)) return Send(Refusal(kHeaderFieldsTooLarge, "The headers are too large."));
    place->Become(Activity::Answering);
    stream->ExpireNever();
    // The body was read all the same, so that the requests behind it on the connection are served.
    if (!IsServed(head))
      return Send({.status = kNotFound, .body = Json("There is nothing here.").Dump(), .keepAlive = head.keepAlive});
    parts.workers.Post([self = shared_from_this(), head = stream->Head(), body = stream->TakeBody()] {
      Answer(self->parts, head, body, self->place->Address(), [self, keepAlive = head.keepAlive](HttpAnswer answer) {
        answer.keepAlive = keepAlive;
        self->stream->Post([self, answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
      });
    });
  }

  /// A request that ended before it was whole has no one to answer.
  void Refuse(ReadResult result) {
    if (result == ReadResult::HeadTooLarge) return Send(Refusal(kHeaderFieldsTooLarge, "The headers are too large."));
    if (result == ReadResult::BodyTooLarge) return Send(Refusal(kPayloadTooLarge, "The request is too large."));
    if (result == ReadResult::Malformed) return Send(Refusal(kBadRequest, "The request is malformed."));
  }

  void Send(HttpAnswer answer) {
    bodyShare.reset();
    const bool keepAlive = answer.keepAlive;
    stream->ExpireAfter(kWriteTime);
    stream->Write(std::move(answer), [self = shared_from_this(), keepAlive](bool isDone) {
      if (!isDone) return;
      if (keepAlive) return self->AwaitRequest();
      self->place->Become(Activity::Waiting);  // as good as gone
      self->stream->Close(kLingerTime);
    });
  }

  std::shared_ptr<HttpStream> stream;
  std::unique_ptr<ConnectionTable::Place> place;
  const ServerParts& parts;
  std::unique_ptr<BodyBudget::Share> bodyShare;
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
  BodyBudget bodies;
  const ServerParts parts{backend, options, workers, bodies};
  ConnectionTable connections;  // Outlives the connections, which the network drops as it ends.
  HttpNetwork network({options.certificate, options.privateKey},
                      {.headerBytes = kLargestHeaderBytes, .bodyBytes = Backend::kLargestRequestBytes},
                      [&](std::shared_ptr<HttpStream> stream, const PeerAddress& peer) {
                        std::unique_ptr<ConnectionTable::Place> place = connections.TryEnter(peer, stream);
                        // Without a place, closed at once: one address or network must not take every connection.
                        if (!place) return;
                        // On the connection's strand, where the table may close it too.
                        stream->Post([connection = std::make_shared<Connection>(stream, std::move(place), parts)] {
                          connection->Start();
                        });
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
  backend.StopHashing();
}

}  // namespace qm
