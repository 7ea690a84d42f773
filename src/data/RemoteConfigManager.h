#pragma once

#include "engine/core/Signal.h"
#include "foundation/Singleton.h"

namespace qm {

/// Fetches the remote configuration once a session and writes its values into the settings that they steer.
class RemoteConfigManager final : public Singleton<RemoteConfigManager> {
 public:
  /// While a fetch is under way another is dropped, and its callback with it. A fetch that fails applies nothing and
  /// answers false: the configuration stays unfetched, so the gates keep online features shut (an old build may not
  /// back its save up on versions that the server never sent) and the lobby asks again.
  void Fetch(Callback<bool> callback = {});
  /// Takes `values` as the service's answer. An absent key keeps its current value, but ads are then off.
  /// False, and still unfetched, when a value is unreadable.
  bool Apply(const Json& values);
  bool isFetched() const { return hasApplied; }

 private:
  void ApplyLists(const Json& values);
  /// Logged once the caller of the fetch has had its answer.
  static void LogVersions();

  bool isFetching = false;
  bool hasApplied = false;
};

}  // namespace qm
