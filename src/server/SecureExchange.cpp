/*
 * Supplies HttpExchange with TLS over TCP. Handshake() has to succeed before requests are read or
 * answers written through the TLS stream, while the deadline for closing is set on the TCP stream
 * beneath it.
 */
#include <boost/asio/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "server/HttpExchange.h"

namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;

class SecureExchange final : public HttpExchange {
 public:
  SecureExchange(beast::ssl_stream<beast::tcp_stream> stream, StreamLimits limits)
      : HttpExchange(limits), stream(std::move(stream)) {}

  // The handler holds a shared_ptr to this object, so the stream outlives the pending handshake.
  void Handshake(Done done) override {
    stream.async_handshake(ssl::stream_base::server,
                           [self = shared_from_this(), done](beast::error_code error) { done(!error); });
  }

  void Close(std::chrono::seconds linger) override {
    Socket().expires_after(linger);
    // Waits for the peer's own closing message, which may never come; the deadline set just before
    // bounds that wait.
    stream.async_shutdown([self = shared_from_this()](beast::error_code) {});
  }

 private:
  beast::tcp_stream& Socket() override { return beast::get_lowest_layer(stream); }
  void ReadSome(asio::mutable_buffer into, Transferred done) override { stream.async_read_some(into, std::move(done)); }
  void WriteAll(Outgoing from, Transferred done) override { asio::async_write(stream, from, std::move(done)); }

  beast::ssl_stream<beast::tcp_stream> stream;
};

}  // namespace

std::shared_ptr<HttpStream> MakeSecureExchange(beast::tcp_stream stream, ssl::context& tls, StreamLimits limits) {
  return std::make_shared<SecureExchange>(beast::ssl_stream<beast::tcp_stream>(std::move(stream), tls), limits);
}

}  // namespace qm
