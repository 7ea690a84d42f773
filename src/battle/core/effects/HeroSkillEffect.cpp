/*
 * Stores an ally's grant of undying and, when it is used, sets the unit to 1 hp and raises a flag
 * that a delayed call lowers again.
 */
#include "battle/core/effects/HeroSkillEffect.h"

#include "battle/core/presentation/BaseFx.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/GameController.h"
#include "foundation/DebugCustom.h"

namespace qm {

void HeroSkillEffect::Initialize(BaseUnit& owner) {
  *this = {};
  // This must follow the wipe, which clears `unit` as well.
  unit = &owner;
}

void HeroSkillEffect::LoadVanniUndying(BaseUnit& ally, int times, float duration, Prefab fxUndying) {
  allyVanni = &ally;
  vanniUndyingTimes = times;
  vanniUndyingDuration = duration;
  fx = std::move(fxUndying);
}

bool HeroSkillEffect::ActiveVanniUndying() {
  if (!allyVanni || allyVanni->isDead() || allyVanni == unit || vanniUndyingTimes < 1) return false;
  DebugCustom::Log("{0} Vanni-Undying-ON", unit->GetHierarchyName());
  isActivatingVanniUdndying = true;
  --vanniUndyingTimes;
  unit->SetHp(1);

  const Ref<BaseFx> glow = fx ? unit->AttachFx(fx) : nullptr;
  // The unit or its glow may be gone when the delay ends, so both are checked before use.
  GameController::Instance().Delay(vanniUndyingDuration, [saved = unit, glow] {
    if (saved) saved->heroSkillEffect.isActivatingVanniUdndying = false;
    if (glow) glow->Deactive(true);
  });
  return true;
}

}  // namespace qm
