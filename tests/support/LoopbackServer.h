#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qm {

/// A real HTTP server on this machine, for as long as the object lives. Other paths than those given answer 404.
class LoopbackServer {
 public:
  struct Reply {
    std::string body = {};
    int status = 200;
    std::string dateHeader = {};
    /// Keeps the caller waiting until the server closes.
    bool hangs = false;
  };
  using Parameters = std::multimap<std::string, std::string>;

  LoopbackServer();
  ~LoopbackServer();

  void Answer(const std::string& path, Reply reply);
  std::string Url() const;
  /// The query or form of the latest request.
  Parameters LastParameters() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace qm
