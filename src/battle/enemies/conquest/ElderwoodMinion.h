#pragma once

#include "battle/enemies/BossMinion.h"

namespace qm {

/// What the Elderwood calls up from its roots. Its stats are shares of the boss's, and the boss can goad it into a
/// frenzy.
class ElderwoodMinion : public BossMinion {
 public:
  /// The boss's goad: each kind answers it in its own way.
  virtual void Rage() {}
};

}  // namespace qm
