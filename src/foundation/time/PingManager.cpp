/*
 * Keeps one callback while a request to the configured address is under way, and drops it unrun if
 * that fails.
 */
#include "foundation/time/PingManager.h"

#include "platform/Http.h"

namespace qm {

void PingManager::CheckPing(Callback<> callback) {
  PingManager* ping = &Instance();
  ping->callback = std::move(callback);
  if (ping->defaultUrl.empty()) return World::Post({ping, [ping] { ping->Finish(true); }});
  Service<Http>().Send({.url = ping->defaultUrl, .timeoutSeconds = static_cast<float>(ping->timeout)},
                       {ping, [ping](const HttpResponse& response) { ping->Finish(response.IsSuccess()); }});
}

void PingManager::Finish(bool isOnline) {
  // Emptied before the call, so that a check started by the callback keeps its own.
  const Callback<> pending = std::exchange(callback, nullptr);
  if (isOnline) pending();
}

}  // namespace qm
