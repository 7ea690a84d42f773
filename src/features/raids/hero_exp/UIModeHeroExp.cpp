/*
 * Shows the escort's state on the raid panel, with hp and counters formatted by the shared raid
 * helpers.
 */
#include "features/raids/hero_exp/UIModeHeroExp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/raids/RaidHud.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(UIModeHeroExp)

void UIModeHeroExp::UpdateOrcCartHp(float curHp, float maxHp) {
  RaidHud::ShowHp(*txOrcCartHp, *imgOrcCartHp, curHp, maxHp);
}

// Expects an index that starts at 0: the raid passes 0 to total - 1, as it does for turns.
void UIModeHeroExp::UpdateWave(int index, int total) {
  Reveal(*txWave, RaidHud::Counter(Localize("Wave"), index, total));
}

void UIModeHeroExp::UpdateTurn(int index, int total) {
  Reveal(*txTurn, RaidHud::Counter(Localize("Turn"), index, total));
}

void UIModeHeroExp::UpdateReward(int exp) { txExp->SetText(Extensions::ToStringN(exp)); }

}  // namespace qm
