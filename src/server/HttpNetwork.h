#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qm {

/// The address that a connection comes from, in IPv6's form, into which an IPv4 address is mapped.
using PeerAddress = std::array<uint8_t, 16>;

/// What a request says of itself before its body, and, once the body is read, with its trailer too.
struct RequestHead {
  std::string method;
  std::string target;
  std::string contentType;
  std::optional<uint64_t> contentLength;
  bool hasTransferEncoding = false;
  /// Whether the last coding of Transfer-Encoding is chunked.
  bool isChunked = false;
  bool expectsContinue = false;
  bool keepAlive = true;
  /// Of the header and, once the body is read, the trailer.
  int fieldCount = 0;
  size_t bytes = 0;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  bool keepAlive = true;
};

/// How reading a request's head or body ended.
enum class ReadResult { Read, Ended, HeadTooLarge, BodyTooLarge, Malformed };

/// With both, the server speaks TLS.
struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

/// What the reading of one request may take, before the server looks at it.
struct StreamLimits {
  size_t headerBytes = 0;
  size_t bodyBytes = 0;
};

/// One connection, plain or over TLS, which reads requests and writes answers. Its handlers run one at a time, on the
/// connection's own strand, and whatever they hold stays alive until they have run.
class HttpStream {
 public:
  using Done = std::function<void(bool isDone)>;
  using Finished = std::function<void(ReadResult result)>;

  virtual ~HttpStream() = default;
  /// Answers at once over plain HTTP.
  virtual void Handshake(Done done) = 0;
  /// Waits for the first bytes of the next request, unless some have come already.
  virtual void AwaitRequest(Done done) = 0;
  virtual void ReadHead(Finished done) = 0;
  /// What was read of the request so far.
  virtual const RequestHead& Head() const = 0;
  /// Tells a client that waits for a word before it sends its body to go on.
  virtual void Continue(Done done) = 0;
  virtual void ReadBody(Finished done) = 0;
  /// The body that was read; the request is then done with.
  virtual std::string TakeBody() = 0;
  virtual void Write(HttpAnswer answer, Done done) = 0;
  /// After the last answer: says goodbye, and for a moment reads and drops whatever still comes.
  virtual void Close(std::chrono::seconds linger) = 0;
  /// Closes the connection now, from any thread; what it waited for ends.
  virtual void Abort() = 0;
  /// Runs `work` on the connection's strand, from any thread.
  virtual void Post(std::function<void()> work) = 0;
  /// Whatever the connection waits for ends then.
  virtual void ExpireAfter(std::chrono::seconds wait) = 0;
  virtual void ExpireNever() = 0;
};

/// Runs the work handed to it on threads of its own.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  void Post(std::function<void()> work);
  /// Drops the work that has not begun, and waits for what has.
  void Stop();

 private:
  struct Threads;
  std::unique_ptr<Threads> threads;
};

/// Accepts connections, and reads and writes for all of them on a few threads.
class HttpNetwork {
 public:
  /// Called on a network thread for each connection accepted; dropping the stream closes it.
  using Accepted = std::function<void(std::shared_ptr<HttpStream> stream, const PeerAddress& peer)>;

  HttpNetwork(const TlsFiles& tlsFiles, StreamLimits limits, Accepted accepted);
  ~HttpNetwork();
  bool IsSecure() const;
  /// Gives the port.
  int Listen(const std::string& host, int port);
  void Run(int threads);
  void Stop();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace qm
