/*
 * Looks up a mode's row, with null for a mode that has none, and adds the VIP bonus to its daily
 * limit.
 */
#include "data/challenges/BaseModeData.h"

#include "data/Tables.h"
#include "data/vip/VipUtils.h"

namespace qm {

int BaseModeData::GetDailyLimitPlayed() const { return dailyLimit + VipUtils::GetDailyChallengeEntryBonus(mode); }

const BaseModeData* StaticGameModeData::GetModeData(GameMode mode) const {
  const auto* row = FindBy(*this, &BaseModeData::mode, mode);
  return row ? row->get() : nullptr;
}

REGISTER_TABLE(StaticGameModeData, "Scriptable Objects/GameModes")

}  // namespace qm
