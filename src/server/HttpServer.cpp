#include "server/HttpServer.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <climits>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Lists.h"
#include "platform/Clock.h"
#include "platform/RemoteConfig.h"

namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using namespace HttpLimits;

/// Reading and writing, which never wait on the database.
constexpr int kNetworkThreads = 2;
/// The database; passwords are hashed on threads of the back end's own.
constexpr int kWorkerThreads = 16;
constexpr int kWriteSeconds = 30;
constexpr int kLingerSeconds = 5;
constexpr int kAcceptPauseMilliseconds = 100;
/// For the database, the configuration and the listener.
constexpr int kFilesKeptAside = 128;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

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

/// Connections by the address that they come from. An IPv6 client holds a whole /64, as one holder usually does.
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
  std::unique_ptr<Held> TryHold(const asio::ip::address& peer) {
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
  static std::string HolderOf(const asio::ip::address& peer) {
    if (peer.is_v4()) return peer.to_string();
    asio::ip::address_v6 v6 = peer.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
  }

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

Response MakeResponse(http::status status, std::string body, const char* type = "application/json") {
  Response response(status, 11);
  response.set(http::field::content_type, type);
  response.body() = std::move(body);
  return response;
}

Response Refuse(http::status status, std::string_view why) {
  Response response = MakeResponse(status, Json(why).Dump());
  response.keep_alive(false);
  return response;
}

struct ServerParts {
  Backend& backend;
  const HttpServerOptions& options;
  asio::thread_pool& workers;
};

/// Runs on a worker: the backend may wait on the database. A sign-in is answered later, once its password is hashed.
void Answer(const ServerParts& parts, const Request& request, const std::string& address,
            const std::function<void(Response)>& send) {
  if (request.method() == http::verb::get && request.target() == "/time")
    return send(MakeResponse(http::status::ok, SystemClock().UtcNow().ToString(), "text/plain"));
  if (request.method() == http::verb::get && request.target() == "/config")
    return send(MakeResponse(http::status::ok, Configuration(parts.backend, parts.options.configFile).Dump()));
  if (request[http::field::content_type].starts_with("multipart/"))
    return send(MakeResponse(http::status::bad_request, Json("The request must be JSON.").Dump()));
  parts.backend.Handle(request.body(), address, [send](const BackendReply& reply) {
    send(MakeResponse(static_cast<http::status>(ToInt(reply.status)), reply.result.Dump()));
  });
}

bool IsServed(const http::request_parser<http::string_body>::value_type& header) {
  const bool isGet = header.method() == http::verb::get && (header.target() == "/time" || header.target() == "/config");
  return isGet || (header.method() == http::verb::post && header.target() == "/api");
}

/// One connection, plain or over TLS, from its first byte to its last answer. It keeps itself alive through the
/// handlers that it has waiting.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, std::unique_ptr<ConnectionCount::Held> held, const ServerParts& parts)
      : stream(std::move(stream)), held(std::move(held)), parts(parts) {}

  void Start() {
    if constexpr (kIsSecure) {
      Socket().expires_after(std::chrono::seconds(kHeaderSeconds));
      stream.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code error) {
        if (!error) self->AwaitRequest();
      });
    } else {
      AwaitRequest();
    }
  }

 private:
  static constexpr bool kIsSecure = !std::is_same_v<Stream, beast::tcp_stream>;

  beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

  /// Waiting costs nothing but the socket; once a request begins, it has to keep up.
  void AwaitRequest() {
    if (buffer.size() > 0) return ReadHeader();
    Socket().expires_after(std::chrono::seconds(kIdleSeconds));
    stream.async_read_some(buffer.prepare(kLargestHeaderBytes),
                           [self = this->shared_from_this()](beast::error_code error, size_t read) {
                             if (error) return;
                             self->buffer.commit(read);
                             self->ReadHeader();
                           });
  }

  void ReadHeader() {
    parser.emplace();
    parser->header_limit(kLargestHeaderBytes);
    parser->body_limit(Backend::kLargestRequestBytes);
    Socket().expires_after(std::chrono::seconds(kHeaderSeconds));
    http::async_read_header(
        stream, buffer, *parser,
        [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnHeader(error); });
  }

  void OnHeader(beast::error_code error) {
    if (error == http::error::header_limit)
      return Send(Refuse(http::status::request_header_fields_too_large, "The headers are too large."));
    if (error == http::error::body_limit)
      return Send(Refuse(http::status::payload_too_large, "The request is too large."));
    if (error) return;
    const auto& header = parser->get();
    if (std::distance(header.begin(), header.end()) > kMostHeaderFields)
      return Send(Refuse(http::status::request_header_fields_too_large, "There are too many headers."));
    if (!IsServed(header)) return Send(Refuse(http::status::not_found, "There is nothing here."));
    Socket().expires_after(std::chrono::seconds(kBodySeconds));
    if (beast::iequals(header[http::field::expect], "100-continue")) return Continue();
    ReadBody();
  }

  /// Some clients wait for a word before they send a large body.
  void Continue() {
    goOn.emplace(http::status::continue_, 11);
    http::async_write(stream, *goOn, [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->ReadBody();
    });
  }

  void ReadBody() {
    http::async_read(stream, buffer, *parser,
                     [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnBody(error); });
  }

  void OnBody(beast::error_code error) {
    if (error == http::error::body_limit)
      return Send(Refuse(http::status::payload_too_large, "The request is too large."));
    if (error) return;
    Socket().expires_never();
    asio::post(parts.workers, [self = this->shared_from_this()] {
      const Request request = self->parser->release();
      Answer(self->parts, request, self->held->Address(), [self, keepAlive = request.keep_alive()](Response response) {
        response.keep_alive(keepAlive);
        asio::post(self->Socket().get_executor(),
                   [self, response = std::move(response)]() mutable { self->Send(std::move(response)); });
      });
    });
  }

  void Send(Response response) {
    response.prepare_payload();
    answer = std::move(response);
    Socket().expires_after(std::chrono::seconds(kWriteSeconds));
    http::async_write(stream, *answer, [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (error) return;
      if (self->answer->keep_alive()) return self->AwaitRequest();
      self->Close();
    });
  }

  void Close() {
    if constexpr (kIsSecure) {
      Socket().expires_after(std::chrono::seconds(kWriteSeconds));
      stream.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
    } else {
      beast::error_code ignored;
      Socket().socket().shutdown(tcp::socket::shutdown_send, ignored);
      Socket().expires_after(std::chrono::seconds(kLingerSeconds));
      Drain();
    }
  }

  /// A client may still be sending what was refused, and closing now would reset the connection before it has read
  /// why. So what comes is read and dropped, for a moment.
  void Drain() {
    Socket().async_read_some(asio::buffer(scrap), [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->Drain();
    });
  }

  Stream stream;
  std::unique_ptr<ConnectionCount::Held> held;
  const ServerParts& parts;
  beast::flat_buffer buffer{Backend::kLargestRequestBytes + kLargestHeaderBytes};
  std::optional<http::request_parser<http::string_body>> parser;
  std::optional<Response> answer;
  std::optional<http::response<http::empty_body>> goOn;
  std::array<char, 4096> scrap;
};

class Listener {
 public:
  Listener(asio::io_context& network, const ServerParts& parts, std::optional<ssl::context>& tls,
           ConnectionCount& connections)
      : network(network), acceptor(network), pause(network), parts(parts), tls(tls), connections(connections) {}

  /// Gives the port.
  int Listen(const std::string& host, int port) {
    const tcp::endpoint endpoint(asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host),
                                 static_cast<unsigned short>(port));
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    Accept();
    return acceptor.local_endpoint().port();
  }

 private:
  void Accept() {
    acceptor.async_accept(asio::make_strand(network), [this](beast::error_code error, tcp::socket socket) {
      if (!acceptor.is_open()) return;
      if (!error) {
        Open(std::move(socket));
        return Accept();
      }
      // Out of file handles, most likely: trying again at once would only spin.
      pause.expires_after(std::chrono::milliseconds(kAcceptPauseMilliseconds));
      pause.async_wait([this](beast::error_code) { Accept(); });
    });
  }

  void Open(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    std::unique_ptr<ConnectionCount::Held> held = error ? nullptr : connections.TryHold(peer.address());
    if (!held) return;  // Closed at once: one address must not take every connection.
    socket.set_option(tcp::no_delay(true), error);
    beast::tcp_stream stream(std::move(socket));
    if (tls) {
      std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
          beast::ssl_stream<beast::tcp_stream>(std::move(stream), *tls), std::move(held), parts)
          ->Start();
    } else {
      std::make_shared<Connection<beast::tcp_stream>>(std::move(stream), std::move(held), parts)->Start();
    }
  }

  asio::io_context& network;
  tcp::acceptor acceptor;
  asio::steady_timer pause;
  const ServerParts& parts;
  std::optional<ssl::context>& tls;
  ConnectionCount& connections;
};

std::optional<ssl::context> MakeTlsContext(const HttpServerOptions& options) {
  if (options.certificate.empty()) return std::nullopt;
  std::optional<ssl::context> context(std::in_place, ssl::context::tls_server);
  try {
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    context->use_certificate_chain_file(options.certificate);
    context->use_private_key_file(options.privateKey, ssl::context::pem);
  } catch (const std::exception&) {
    throw std::runtime_error("The certificate or its key cannot be used.");
  }
  return context;
}

}  // namespace

void Serve(Backend& backend, const HttpServerOptions& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  std::optional<ssl::context> tls = MakeTlsContext(options);
  asio::thread_pool workers(kWorkerThreads);
  const ServerParts parts{backend, options, workers};
  ConnectionCount connections;  // Outlives the connections, which the network drops as it ends.
  asio::io_context network(kNetworkThreads);
  Listener listener(network, parts, tls, connections);
  int port = 0;
  try {
    port = listener.Listen(options.host, options.port);
  } catch (const std::exception&) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.host, options.port));
  }
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kNetworkThreads; ++thread) threads.emplace_back([&network] { network.run(); });
  fmt::print("Listening on {}://{}:{}\n", tls ? "https" : "http", options.host, port);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  network.stop();
  workers.stop();
}

}  // namespace qm
