#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "platform/Service.h"

namespace qm {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers = {};
  std::string body = {};
  /// Sent as the body, in place of `body`.
  std::map<std::string, std::string> form = {};
  /// For the whole exchange, in real time.
  float timeoutSeconds = 10;
};

struct HttpResponse {
  /// 0 when no whole answer came in time.
  int status = 0;
  std::string body = {};
  /// By their names in lower case.
  std::map<std::string, std::string> headers = {};

  bool IsSuccess() const { return status >= 200 && status < 400; }
};

class Http {
 public:
  virtual ~Http() = default;

  /// Answers exactly once, on the main thread and on a later frame.
  virtual void Send(HttpRequest request, Callback<HttpResponse> onAnswer) = 0;
  /// Hands out the answers that have come. The game calls it before each frame.
  virtual void Deliver() {}
  virtual bool IsWaiting() const { return false; }
};

/// Gives each request a thread that shares nothing with the game, so that one that is stuck can simply be left behind.
class ThreadedHttp final : public Http {
 public:
  using SteadyClock = std::chrono::steady_clock;

  /// The game gives up on an exchange once its time is up by `now`: the steady clock, or one that a test moves.
  explicit ThreadedHttp(std::function<SteadyClock::time_point()> now = SteadyClock::now) : now(std::move(now)) {}

  void Send(HttpRequest request, Callback<HttpResponse> onAnswer) override;
  void Deliver() override;
  bool IsWaiting() const override { return !exchanges.empty(); }

 private:
  struct Exchange {
    std::future<HttpResponse> response;
    SteadyClock::time_point deadline;
    Callback<HttpResponse> onAnswer;
  };

  std::function<SteadyClock::time_point()> now;
  std::vector<Exchange> exchanges;
};

}  // namespace qm
