#include "server/HttpNetwork.h"

#include <fmt/format.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <thread>
#include <vector>

// The reading and writing of HTTP, apart from what the server makes of it, so that these templates are compiled
// here alone and seldom.
namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Parser = http::request_parser<http::string_body>;

/// What one read of a body takes in, beside what the head may hold.
constexpr size_t kReadAheadBytes = 64 << 10;
constexpr int kAcceptPauseMilliseconds = 100;

ReadResult ResultOf(const beast::error_code& error) {
  if (!error) return ReadResult::Read;
  if (error == http::error::header_limit) return ReadResult::HeadTooLarge;
  if (error == http::error::body_limit) return ReadResult::BodyTooLarge;
  return ReadResult::Malformed;
}

size_t FieldBytes(const http::fields::value_type& field) {
  return field.name_string().size() + field.value().size() + 4;  // ": " and the line's end
}

std::string HeaderOf(const HttpAnswer& answer) {
  const beast::string_view reason = http::obsolete_reason(static_cast<http::status>(answer.status));
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n", answer.status,
                     std::string_view(reason.data(), reason.size()), answer.contentType, answer.body.size(),
                     answer.keepAlive ? "" : "Connection: close\r\n");
}

/// The HTTP of one connection, whatever carries it. Requests are parsed here, from what the transport reads, and
/// answers written whole; so each transport instantiates only its plain reading and writing.
class HttpExchange : public HttpStream, public std::enable_shared_from_this<HttpExchange> {
 public:
  explicit HttpExchange(StreamLimits limits) : limits(limits) {}

  void AwaitRequest(Done done) override {
    if (buffer.size() > 0) return done(true);
    ReadSome(buffer.prepare(limits.headerBytes),
             [self = shared_from_this(), done](beast::error_code error, size_t read) {
               self->buffer.commit(read);
               done(!error);
             });
  }

  void ReadHead(Finished done) override {
    parser.emplace();
    parsedBytes = 0;
    parser->header_limit(static_cast<uint32_t>(limits.headerBytes));
    parser->body_limit(limits.bodyBytes);
    Parse(false, std::move(done));
  }

  const RequestHead& Head() const override { return head; }

  void Continue(Done done) override {
    static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
    WriteAll({asio::buffer(kGoOn), asio::const_buffer()},
             [self = shared_from_this(), done](beast::error_code error, size_t) { done(!error); });
  }

  void ReadBody(Finished done) override {
    parser->eager(true);
    Parse(true, std::move(done));
  }

  std::string TakeBody() override {
    std::string body = std::move(parser->get().body());
    parser.reset();
    return body;
  }

  void Write(HttpAnswer answer, Done done) override {
    outgoingHeader = HeaderOf(answer);
    outgoingBody = std::move(answer.body);
    WriteAll({asio::buffer(outgoingHeader), asio::buffer(outgoingBody)},
             [self = shared_from_this(), done](beast::error_code error, size_t) {
               self->outgoingBody.clear();
               done(!error);
             });
  }

  void Abort() override {
    asio::post(Socket().get_executor(), [self = shared_from_this()] { self->Socket().close(); });
  }

  void Post(std::function<void()> work) override { asio::post(Socket().get_executor(), std::move(work)); }
  void ExpireAfter(std::chrono::seconds wait) override { Socket().expires_after(wait); }
  void ExpireNever() override { Socket().expires_never(); }

 protected:
  using Transferred = std::function<void(beast::error_code error, size_t bytes)>;
  using Outgoing = std::array<asio::const_buffer, 2>;

  virtual beast::tcp_stream& Socket() = 0;
  virtual void ReadSome(asio::mutable_buffer into, Transferred done) = 0;
  virtual void WriteAll(Outgoing from, Transferred done) = 0;

  /// A client may still be sending what was refused, and closing now would reset the connection before it has read
  /// why. So what comes is read and dropped, for a moment.
  void Drain() {
    ReadSome(asio::buffer(scrap), [self = shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->Drain();
    });
  }

 private:
  /// Parses what has come of the head or the whole request, and reads on until it is there.
  void Parse(bool isWhole, Finished done) {
    const auto isThere = [&] { return isWhole ? parser->is_done() : parser->is_header_done(); };
    while (!isThere() && buffer.size() > 0) {
      const bool hadHead = parser->is_header_done();
      beast::error_code error;
      const size_t used = parser->put(buffer.data(), error);
      buffer.consume(used);
      parsedBytes += used;
      if (!hadHead && parser->is_header_done()) DescribeHead();
      if (error == http::error::need_more || (!error && used == 0)) break;
      if (error) return done(ResultOf(error));
    }
    if (isThere()) {
      if (isWhole) CountTrailer();
      return done(ReadResult::Read);
    }
    // The buffer is full only in a chunked body's trailer, which counts as headers.
    const size_t room = std::min(kReadAheadBytes, buffer.max_size() - buffer.size());
    if (room == 0) return done(ReadResult::HeadTooLarge);
    ReadSome(buffer.prepare(room), [self = shared_from_this(), isWhole, done](beast::error_code error, size_t read) {
      self->buffer.commit(read);
      // The connection ended, or ran out of time, before the request was whole: no one waits for an answer.
      if (error) return done(ReadResult::Ended);
      self->Parse(isWhole, done);
    });
  }

  void DescribeHead() {
    const Parser::value_type& header = parser->get();
    head = {.method = std::string(header.method_string()),
            .target = std::string(header.target()),
            .contentType = std::string(header[http::field::content_type]),
            .hasTransferEncoding = header.count(http::field::transfer_encoding) > 0,
            .isChunked = parser->chunked(),
            .expectsContinue = beast::iequals(header[http::field::expect], "100-continue"),
            .keepAlive = header.keep_alive(),
            .fieldCount = static_cast<int>(std::distance(header.begin(), header.end())),
            .bytes = parsedBytes};
    if (const boost::optional<uint64_t> length = parser->content_length()) head.contentLength = *length;
  }

  /// A chunked body's trailer adds its fields to the header's, after them.
  void CountTrailer() {
    int field = 0;
    for (const auto& each : parser->get()) {
      if (++field > head.fieldCount) head.bytes += FieldBytes(each);
    }
    head.fieldCount = field;
  }

  StreamLimits limits;
  beast::flat_buffer buffer{limits.headerBytes + kReadAheadBytes};
  std::optional<Parser> parser;
  /// Of this request; when its header is whole, the header's.
  size_t parsedBytes = 0;
  RequestHead head;
  std::string outgoingHeader;
  std::string outgoingBody;
  std::array<char, 4096> scrap;
};

class PlainExchange final : public HttpExchange {
 public:
  PlainExchange(beast::tcp_stream stream, StreamLimits limits) : HttpExchange(limits), stream(std::move(stream)) {}

  void Handshake(Done done) override { done(true); }

  void Close(std::chrono::seconds linger) override {
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream.expires_after(linger);
    Drain();
  }

 private:
  beast::tcp_stream& Socket() override { return stream; }
  void ReadSome(asio::mutable_buffer into, Transferred done) override { stream.async_read_some(into, std::move(done)); }
  void WriteAll(Outgoing from, Transferred done) override { asio::async_write(stream, from, std::move(done)); }

  beast::tcp_stream stream;
};

class SecureExchange final : public HttpExchange {
 public:
  SecureExchange(beast::ssl_stream<beast::tcp_stream> stream, StreamLimits limits)
      : HttpExchange(limits), stream(std::move(stream)) {}

  void Handshake(Done done) override {
    stream.async_handshake(ssl::stream_base::server,
                           [self = shared_from_this(), done](beast::error_code error) { done(!error); });
  }

  void Close(std::chrono::seconds linger) override {
    Socket().expires_after(linger);
    stream.async_shutdown([self = shared_from_this()](beast::error_code) {});
  }

 private:
  beast::tcp_stream& Socket() override { return beast::get_lowest_layer(stream); }
  void ReadSome(asio::mutable_buffer into, Transferred done) override { stream.async_read_some(into, std::move(done)); }
  void WriteAll(Outgoing from, Transferred done) override { asio::async_write(stream, from, std::move(done)); }

  beast::ssl_stream<beast::tcp_stream> stream;
};

std::optional<ssl::context> MakeTlsContext(const std::filesystem::path& certificate,
                                           const std::filesystem::path& privateKey) {
  if (certificate.empty()) return std::nullopt;
  std::optional<ssl::context> context(std::in_place, ssl::context::tls_server);
  try {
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
  threads->pool.stop();
  threads->pool.join();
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
    const PeerAddress peer = PeerOf(socket);
    beast::tcp_stream stream(std::move(socket));
    if (tls) {
      accepted(std::make_shared<SecureExchange>(beast::ssl_stream<beast::tcp_stream>(std::move(stream), *tls), limits),
               peer);
    } else {
      accepted(std::make_shared<PlainExchange>(std::move(stream), limits), peer);
    }
  }

  std::optional<ssl::context> tls;
  StreamLimits limits;
  Accepted accepted;
  asio::io_context network;
  tcp::acceptor acceptor{network};
  asio::steady_timer pause{network};
  std::vector<std::jthread> threads;
};

HttpNetwork::HttpNetwork(const TlsFiles& tlsFiles, StreamLimits limits, Accepted accepted)
    : parts(std::make_unique<Parts>(tlsFiles, limits, std::move(accepted))) {}

HttpNetwork::~HttpNetwork() {
  Stop();
  parts->threads.clear();
}

bool HttpNetwork::IsSecure() const { return parts->tls.has_value(); }

int HttpNetwork::Listen(const std::string& host, int port) {
  const tcp::endpoint endpoint(asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host),
                               static_cast<unsigned short>(port));
  parts->acceptor.open(endpoint.protocol());
  parts->acceptor.set_option(asio::socket_base::reuse_address(true));
  parts->acceptor.bind(endpoint);
  parts->acceptor.listen(asio::socket_base::max_listen_connections);
  parts->Accept();
  return parts->acceptor.local_endpoint().port();
}

void HttpNetwork::Run(int threads) {
  for (int thread = 0; thread < threads; ++thread) parts->threads.emplace_back([this] { parts->network.run(); });
}

void HttpNetwork::Stop() { parts->network.stop(); }

}  // namespace qm
