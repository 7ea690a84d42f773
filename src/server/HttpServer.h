#pragma once

#include <filesystem>
#include <string>

#include "platform/backend/Backend.h"

namespace qm {

struct HttpServerOptions {
  std::string host;
  /// With 0, any free one.
  int port = 0;
  /// With both, the server speaks TLS.
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  /// Overrides the shipped remote configuration, and is read anew for each request.
  std::filesystem::path configFile;
};

/// What one client may hold of the server. Whatever breaks them is closed or answered with a 4xx, or a 503 while the
/// server holds as much as it may of everyone.
namespace HttpLimits {
/// An IPv4 address or an IPv6 /64.
inline constexpr int kConnectionsPerAddress = 32;
/// An IPv4 /24 or an IPv6 /48.
inline constexpr int kConnectionsPerGroup = 256;
/// A new connection beyond them takes the place of the longest idle.
inline constexpr int kMostConnections = 2048;
inline constexpr size_t kLargestHeaderBytes = 8 << 10;
inline constexpr int kMostHeaderFields = 48;
/// The request bodies that the server holds at once, from everyone; a request beyond them is answered 503 before its
/// body is read.
inline constexpr size_t kBufferedBodyBytes = 128 << 20;
/// Of them, what one address may hold, and one group of addresses: a few cannot shut the rest out.
inline constexpr size_t kBufferedBodyBytesPerAddress = 16 << 20;
inline constexpr size_t kBufferedBodyBytesPerGroup = 32 << 20;
/// An open connection may wait this long for its next request, which must then arrive whole within the deadlines.
inline constexpr int kIdleSeconds = 60;
inline constexpr int kHeaderSeconds = 10;
inline constexpr int kBodySeconds = 30;
}  // namespace HttpLimits

/// Serves `POST /api`, `GET /time` and `GET /config` over keep-alive connections. Prints its address, then runs
/// until SIGINT or SIGTERM.
void Serve(Backend& backend, const HttpServerOptions& options);

}  // namespace qm
