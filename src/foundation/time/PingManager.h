#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "foundation/Singleton.h"

namespace qm {

/// Makes sure of the network before something that needs it.
class PingManager final : public Singleton<PingManager> {
 public:
  /// Runs `callback` if the address answers, and does nothing visible if not. A new check replaces a pending one.
  static void CheckPing(Callback<> callback);

  /// With no address the game counts as online.
  std::string defaultUrl;
  /// In seconds.
  int timeout = 1;

 private:
  void Finish(bool isOnline);

  Callback<> callback;
};

}  // namespace qm
