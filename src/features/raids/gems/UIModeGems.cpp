/*
 * Shows the numbers that the gems raid and its tower hand over, without keeping any. The wave
 * arrives as an index that starts at 0, and RaidHud::Counter makes its text.
 */
#include "features/raids/gems/UIModeGems.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/raids/RaidHud.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(UIModeGems)

void UIModeGems::UpdateTowerHp(float curHp, float maxHp) { RaidHud::ShowHp(*txTowerHp, *imgTowerHp, curHp, maxHp); }

void UIModeGems::UpdateWave(int index, int total) { Reveal(*txWave, RaidHud::Counter(Localize("Wave"), index, total)); }

void UIModeGems::UpdateReward(int gems) { txGemReceive->SetText(std::to_string(gems)); }

}  // namespace qm
