/*
 * Supplies HttpExchange with an unencrypted TCP transport: reads, writes and the close all go to
 * the one stream held here.
 */
#include <boost/asio/write.hpp>

#include "server/HttpExchange.h"

namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

class PlainExchange final : public HttpExchange {
 public:
  PlainExchange(beast::tcp_stream stream, StreamLimits limits) : HttpExchange(limits), stream(std::move(stream)) {}

  void Handshake(Done done) override { done(true); }

  // Shuts only the sending half, so the peer reads the end of the stream while the socket can
  // still receive. The deadline is set before Drain(), so that reads started there fall under it.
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

}  // namespace

std::shared_ptr<HttpStream> MakePlainExchange(beast::tcp_stream stream, StreamLimits limits) {
  return std::make_shared<PlainExchange>(std::move(stream), limits);
}

}  // namespace qm
