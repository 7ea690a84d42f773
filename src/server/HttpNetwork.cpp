/*
 * Listens for connections, wraps each in a plain or a TLS exchange, and hands it to the accepted
 * callback with its peer's address. Listen comes before Run, whose threads share one io_context; a
 * strand for each socket keeps its handlers from overlapping. Stop ends that loop without waiting
 * for the threads, which the destructor joins. A separate pool runs work that may block, away from
 * the network threads.
 */
#include "server/HttpNetwork.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <thread>
#include <vector>

#include "server/HttpExchange.h"

// The reading and writing of HTTP, apart from what the server makes of it, so that the network libraries' templates
// are compiled in these files alone and seldom.
namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

constexpr int kAcceptPauseMilliseconds = 100;

std::optional<ssl::context> MakeTlsContext(const std::filesystem::path& certificate,
                                           const std::filesystem::path& privateKey) {
  if (certificate.empty()) return std::nullopt;
  std::optional<ssl::context> context(std::in_place, ssl::context::tls_server);
  try {
    // With the older protocols shut out, TLS 1.2 is the oldest that a client can agree on.
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    context->use_certificate_chain_file(certificate);
    context->use_private_key_file(privateKey, ssl::context::pem);
  } catch (const std::exception&) {
    throw std::runtime_error("The certificate or its key cannot be used.");
  }
  return context;
}

PeerAddress PeerOf(const tcp::socket& socket) {
  beast::error_code error;
  const asio::ip::address address = socket.remote_endpoint(error).address();
  // The peer may have gone already, which gives sixteen zero bytes. Otherwise an IPv4 address
  // fills bytes 12 to 15, behind 0xff in bytes 10 and 11.
  if (error) return {};
  if (address.is_v4()) return asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes();
  return address.to_v6().to_bytes();
}

}  // namespace

struct WorkerPool::Threads {
  explicit Threads(int count) : pool(count) {}
  asio::thread_pool pool;
};

WorkerPool::WorkerPool(int threads) : threads(std::make_unique<Threads>(threads)) {}
WorkerPool::~WorkerPool() { Stop(); }
void WorkerPool::Post(std::function<void()> work) { asio::post(threads->pool, std::move(work)); }
void WorkerPool::Stop() {
  if (!threads) return;
  // Joining alone would first run all the work still queued. A second Stop finds no pool and
  // returns, so the destructor may follow an explicit call.
  threads->pool.stop();
  threads->pool.join();
  threads.reset();  // and with the pool the work that never began, which may hold on to what the server has made
}

struct HttpNetwork::Parts {
  Parts(const TlsFiles& tlsFiles, StreamLimits limits, Accepted accepted)
      : tls(MakeTlsContext(tlsFiles.certificate, tlsFiles.privateKey)), limits(limits), accepted(std::move(accepted)) {}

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
    socket.set_option(tcp::no_delay(true), error);
    // Read before the socket is moved into the stream, after which it has no peer to ask for.
    const PeerAddress peer = PeerOf(socket);
    beast::tcp_stream stream(std::move(socket));
    accepted(tls ? MakeSecureExchange(std::move(stream), *tls, limits) : MakePlainExchange(std::move(stream), limits),
             peer);
  }

  std::optional<ssl::context> tls;
  StreamLimits limits;
  Accepted accepted;
  // Members end in reverse order: the threads first, then the timer and acceptor, which need this
  // context, and only then the context with its waiting handlers.
  asio::io_context network;
  tcp::acceptor acceptor{network};
  asio::steady_timer pause{network};
  std::vector<std::jthread> threads;
};

HttpNetwork::HttpNetwork(const TlsFiles& tlsFiles, StreamLimits limits, Accepted accepted)
    : parts(std::make_unique<Parts>(tlsFiles, limits, std::move(accepted))) {}

HttpNetwork::~HttpNetwork() {
  // Without this the pending accept would keep run() going, and joining the threads below would
  // never end.
  Stop();
  parts->threads.clear();
}

bool HttpNetwork::IsSecure() const { return parts->tls.has_value(); }

int HttpNetwork::Listen(const std::string& host, int port) {
  // Names other than localhost are not looked up: anything that is not a numeric address throws.
  const tcp::endpoint endpoint(asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host),
                               static_cast<unsigned short>(port));
  parts->acceptor.open(endpoint.protocol());
  parts->acceptor.set_option(asio::socket_base::reuse_address(true));
  parts->acceptor.bind(endpoint);
  parts->acceptor.listen(asio::socket_base::max_listen_connections);
  // Gives the context work before Run, as run() returns at once when there is none.
  parts->Accept();
  // Asked of the socket because port 0 lets the system choose one.
  return parts->acceptor.local_endpoint().port();
}

void HttpNetwork::Run(int threads) {
  for (int thread = 0; thread < threads; ++thread) parts->threads.emplace_back([this] { parts->network.run(); });
}

void HttpNetwork::Stop() { parts->network.stop(); }

}  // namespace qm
