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

/// Serves `POST /api`, `GET /time` and `GET /config`. Prints its address, then runs until SIGINT or SIGTERM.
void Serve(Backend& backend, const HttpServerOptions& options);

}  // namespace qm
