#pragma once

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <memory>
#include <optional>

#include "server/HttpNetwork.h"

// The exchange, each transport and the network compile apart, each instantiating its own part of the network
// libraries' templates, so that none is long to compile; the libraries' code that is not a template is compiled once,
// in BoostAsio.cpp and BoostBeast.cpp.
namespace qm {

/// The HTTP of one connection, whatever carries it. Requests are parsed here, from what the transport reads, and
/// answers written whole; so each transport instantiates only its plain reading and writing.
class HttpExchange : public HttpStream, public std::enable_shared_from_this<HttpExchange> {
 public:
  explicit HttpExchange(StreamLimits limits);

  void AwaitRequest(Done done) override;
  void ReadHead(Finished done) override;
  const RequestHead& Head() const override { return head; }
  void Continue(Done done) override;
  void ReadBody(Finished done) override;
  std::string TakeBody() override;
  void Write(HttpAnswer answer, Done done) override;
  void Abort() override;
  void Post(std::function<void()> work) override;
  void ExpireAfter(std::chrono::seconds wait) override;
  void ExpireNever() override;

 protected:
  using Transferred = std::function<void(boost::beast::error_code error, size_t bytes)>;
  using Outgoing = std::array<boost::asio::const_buffer, 2>;

  virtual boost::beast::tcp_stream& Socket() = 0;
  virtual void ReadSome(boost::asio::mutable_buffer into, Transferred done) = 0;
  virtual void WriteAll(Outgoing from, Transferred done) = 0;

  /// A client may still be sending what was refused, and closing now would reset the connection before it has read
  /// why. So what comes is read and dropped, for a moment.
  void Drain();

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  /// Parses what has come of the head or the whole request, and reads on until it is there.
  void Parse(bool isWhole, Finished done);
  void DescribeHead();
  /// A chunked body's trailer adds its fields to the header's, after them.
  void CountTrailer();

  StreamLimits limits;
  boost::beast::flat_buffer buffer;
  std::optional<Parser> parser;
  /// Of this request; when its header is whole, the header's.
  size_t parsedBytes = 0;
  RequestHead head;
  std::string outgoingHeader;
  std::string outgoingBody;
  std::array<char, 4096> scrap;
};

std::shared_ptr<HttpStream> MakePlainExchange(boost::beast::tcp_stream stream, StreamLimits limits);
std::shared_ptr<HttpStream> MakeSecureExchange(boost::beast::tcp_stream stream, boost::asio::ssl::context& tls,
                                               StreamLimits limits);

}  // namespace qm
