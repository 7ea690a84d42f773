#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace qm {

/// The module that speaks HTTP (`HttpClient.h`), loaded from the first of its places that holds one which loads. Once
/// loaded it stays for the rest of the process, as a thread that the game has left behind may still be in it.
class HttpModule {
 public:
  static constexpr char kFileName[] = "quillmoor-http.so";

  explicit HttpModule(const std::vector<std::filesystem::path>& places);

  /// Why no module was loaded, a reason for each place; empty once one is.
  const std::string& Failure() const { return failure; }
  /// Sends the request and waits for the whole answer. Without a module, it gets none, as a server out of reach gives.
  HttpResponse Perform(const HttpRequest& request, std::chrono::steady_clock::time_point readUntil) const;

  /// The module of the game's requests, beside the program or where the installation puts it, loaded on the first
  /// call. A module that does not load is told of on the error output then, once.
  static const HttpModule& OfTheProgram();

 private:
  PerformHttpRequest* perform = nullptr;
  std::string failure;
};

}  // namespace qm
