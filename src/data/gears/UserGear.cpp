/*
 * Handles one piece of gear that a player owns: its experience, its sub-options, and its equipped
 * and locked state. The level is never stored but derived from the experience and the thresholds
 * of the gear's rarity. Enhance raises the experience and passes the old level to
 * CheckUnlockNewOpt, which adds or raises sub-options.
 */
#include "data/gears/UserGear.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/StaticValue.h"

namespace qm {
namespace {

// The flag belongs to the whole gear save, not to this one piece.
void MarkChanged() { SavePart<UserGearData>().isDataChanged = true; }

}  // namespace

UserGear::UserGear(GearID sourceId, int level) : sourceId(sourceId) { exp = Grade().GetExpOfLevel(level); }

const GearData* UserGear::gearData() const { return StaticTable<StaticGearData>().GetData(sourceId); }

// The pointers are followed unchecked, so sourceId must name a gear whose rarity has a row.
const GearRarityData& UserGear::Grade() const { return *gearData()->rarityData(); }

int UserGear::GetLevel() const { return Grade().GetLevelByExp(exp); }

bool UserGear::IsMaxLevel() const { return GetLevel() >= Grade().maxLevel; }

int UserGear::GetMaterialExp() const {
  // Even gear without experience is worth upgradeValue as material.
  return RoundToInt(static_cast<float>(exp) * StaticValue::GEAR_EXP_RATE_MATERIAL) + Grade().upgradeValue;
}

void UserGear::Enhance(int value) {
  if (value < 1) return;
  // Has to be read before the experience changes, because the level follows from it.
  const int levelBefore = GetLevel();
  // The sum is made in 64 bits, so a huge value ends at the maximum experience instead of
  // overflowing.
  exp = std::min(SaturateToInt(std::int64_t{exp} + value), Grade().MaxExp());
  CheckUnlockNewOpt(levelBefore);
  MarkChanged();
}

void UserGear::CheckUnlockNewOpt(int levelBefore) {
  // Counts the multiples of three passed: from level 2 to 7 is 2 - 0 = 2 unlocks. With 3 options
  // out of at most 4, one unlock adds an option and the other raises one.
  const int unlocks = GetLevel() / GearRarityData::kLevelsPerOpt - levelBefore / GearRarityData::kLevelsPerOpt;
  if (unlocks < 1) return;
  const GearSubOpts before = subOpts;
  const int newOptions = std::min(unlocks, std::max(0, Grade().maxRandomOpts - Count(subOpts)));
  for (int added = 0; added < newOptions; ++added) AddRandomOpt();
  subOpts.RaiseAtRandom(unlocks - newOptions);
  DebugCustom::Log("newOpt={0}, upgradeOpt={1}", newOptions, unlocks - newOptions);
  DebugCustom::Log("[EnhanceGear] Unlock={0} [OptBefore]={1} [OptAfter]={2}", unlocks, ToJson(before).Dump(),
                   ToJson(subOpts).Dump());
}

void UserGear::AddRandomOpt() {
  const auto unused = Filtered(gearData()->slotData()->poolSubOpts, [&](int opt) { return !subOpts.contains(opt); });
  // A new option starts at level 0. A pool with no unused option leaves the gear as it is.
  if (!unused.empty()) subOpts[Random::Pick(unused)] = 0;
}

void UserGear::Validate() {
  // The limit follows from the highest level of the rarity, not the current one: a maximum of 15
  // allows a total of 5.
  const int allowed = Grade().maxLevel / GearRarityData::kLevelsPerOpt;
  if (subOpts.TotalLevel() <= allowed) return;
  DebugCustom::Log("[ValidateGears] Before={0}", ToJson(*this).Dump());
  subOpts.Redeal(allowed);
  DebugCustom::Log("[ValidateGears] After={0}", ToJson(*this).Dump());
  MarkChanged();
}

void UserGear::Unequip() {
  equippedHeroId = kNobody;
  MarkChanged();
}

void UserGear::SetLock(bool isOn) {
  isLocked = isOn;
  MarkChanged();
}

}  // namespace qm
