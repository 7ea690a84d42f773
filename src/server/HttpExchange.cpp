/*
 * Turns the bytes of one connection into requests, and answers into bytes, while ReadSome and
 * WriteAll do the actual transfer. A request goes through AwaitRequest, ReadHead, perhaps
 * Continue, then ReadBody, TakeBody and Write; ReadHead makes the parser that the reading steps
 * share, and TakeBody ends it. Bytes that came beyond a request stay in the buffer for the next.
 * The handlers of reads and writes hold the exchange, so it lives until they have run.
 */
#include "server/HttpExchange.h"

#include <fmt/format.h>
#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>

namespace qm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

/// What one read of a body takes in, beside what the head may hold.
constexpr size_t kReadAheadBytes = 64 << 10;

ReadResult ResultOf(const beast::error_code& error) {
  if (!error) return ReadResult::Read;
  if (error == http::error::header_limit) return ReadResult::HeadTooLarge;
  if (error == http::error::body_limit) return ReadResult::BodyTooLarge;
  return ReadResult::Malformed;
}

// Counts a field as it is usually sent: Host with a value of 7 bytes comes to 4 + 7 + 4 = 15.
size_t FieldBytes(const http::fields::value_type& field) {
  return field.name_string().size() + field.value().size() + 4;  // ": " and the line's end
}

std::string HeaderOf(const HttpAnswer& answer) {
  const beast::string_view reason = http::obsolete_reason(static_cast<http::status>(answer.status));
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n", answer.status,
                     std::string_view(reason.data(), reason.size()), answer.contentType, answer.body.size(),
                     answer.keepAlive ? "" : "Connection: close\r\n");
}

}  // namespace

HttpExchange::HttpExchange(StreamLimits limits) : limits(limits), buffer(limits.headerBytes + kReadAheadBytes) {}

void HttpExchange::AwaitRequest(Done done) {
  // A request sent right behind the last one may be here already, and a client that has sent
  // everything would be waited for in vain.
  if (buffer.size() > 0) return done(true);
  ReadSome(buffer.prepare(limits.headerBytes), [self = shared_from_this(), done](beast::error_code error, size_t read) {
    self->buffer.commit(read);
    done(!error);
  });
}

void HttpExchange::ReadHead(Finished done) {
  parser.emplace();
  parsedBytes = 0;
  parser->header_limit(static_cast<uint32_t>(limits.headerBytes));
  parser->body_limit(limits.bodyBytes);
  Parse(false, std::move(done));
}

void HttpExchange::Continue(Done done) {
  static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
  WriteAll({asio::buffer(kGoOn), asio::const_buffer()},
           [self = shared_from_this(), done](beast::error_code error, size_t) { done(!error); });
}

void HttpExchange::ReadBody(Finished done) {
  // Without this the parser stops at the head's end, which ReadHead relies on to leave the body in
  // the buffer.
  parser->eager(true);
  Parse(true, std::move(done));
}

std::string HttpExchange::TakeBody() {
  // Needs a body read to its end. The head can still be used afterwards, since DescribeHead copied
  // its strings out of the parser.
  std::string body = std::move(parser->get().body());
  parser.reset();
  return body;
}

void HttpExchange::Write(HttpAnswer answer, Done done) {
  // The header gives the body's size, so it is made before the body is moved away. Both stay in
  // members because the write only refers to them, so one answer must be written before the next.
  outgoingHeader = HeaderOf(answer);
  outgoingBody = std::move(answer.body);
  WriteAll({asio::buffer(outgoingHeader), asio::buffer(outgoingBody)},
           [self = shared_from_this(), done](beast::error_code error, size_t) {
             self->outgoingBody.clear();
             done(!error);
           });
}

void HttpExchange::Abort() {
  asio::post(Socket().get_executor(), [self = shared_from_this()] { self->Socket().close(); });
}

void HttpExchange::Post(std::function<void()> work) { asio::post(Socket().get_executor(), std::move(work)); }
void HttpExchange::ExpireAfter(std::chrono::seconds wait) { Socket().expires_after(wait); }
void HttpExchange::ExpireNever() { Socket().expires_never(); }

void HttpExchange::Drain() {
  ReadSome(asio::buffer(scrap), [self = shared_from_this()](beast::error_code error, size_t) {
    if (!error) self->Drain();
  });
}

void HttpExchange::Parse(bool isWhole, Finished done) {
  const auto isThere = [&] { return isWhole ? parser->is_done() : parser->is_header_done(); };
  while (!isThere() && buffer.size() > 0) {
    const bool hadHead = parser->is_header_done();
    beast::error_code error;
    const size_t used = parser->put(buffer.data(), error);
    buffer.consume(used);
    parsedBytes += used;
    // Happens once per request, and after the count, so that the head's bytes take in the whole
    // header.
    if (!hadHead && parser->is_header_done()) DescribeHead();
    // The parser needs more bytes, or took none: going round again with the same buffer would
    // never end.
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

void HttpExchange::DescribeHead() {
  const Parser::value_type& header = parser->get();
  // Replacing the whole head also empties the former request's contentLength, which is then set
  // only if this request gives one.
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

void HttpExchange::CountTrailer() {
  int field = 0;
  for (const auto& each : parser->get()) {
    // After a header of 5 fields and a trailer of 2, the sixth and seventh add their bytes, and
    // the count becomes 7.
    if (++field > head.fieldCount) head.bytes += FieldBytes(each);
  }
  head.fieldCount = field;
}

}  // namespace qm
