/*
 * Ties a controller to its unit and provides a wait that holds countdowns during a pause.
 */
#include "battle/core/effects/EffectController.h"

#include "battle/core/unit/BaseUnit.h"

namespace qm {

void EffectController::Initialize(BaseUnit& owner) { unit = &owner; }

Routine EffectController::NextStep(float interval) {
  while (unit->isPause) co_await Seconds(interval);
  co_await Seconds(interval);
}

}  // namespace qm
