#include "data/gears/UserGear.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/StaticValue.h"

namespace qm {
namespace {

void MarkChanged() { SavePart<UserGearData>().isDataChanged = true; }

}  // namespace

UserGear::UserGear(GearID sourceId, int level) : sourceId(sourceId) { exp = Grade().GetExpOfLevel(level); }

const GearData* UserGear::gearData() const { return StaticTable<StaticGearData>().GetData(sourceId); }

const GearRarityData& UserGear::Grade() const { return *gearData()->rarityData(); }

int UserGear::GetLevel() const { return Grade().GetLevelByExp(exp); }

bool UserGear::IsMaxLevel() const { return GetLevel() >= Grade().maxLevel; }

int UserGear::GetMaterialExp() const {
  return RoundToInt(static_cast<float>(exp) * StaticValue::GEAR_EXP_RATE_MATERIAL) + Grade().upgradeValue;
}

void UserGear::Enhance(int value) {
  if (value < 1) return;
  const int levelBefore = GetLevel();
  exp = std::min(SaturateToInt(std::int64_t{exp} + value), Grade().MaxExp());
  CheckUnlockNewOpt(levelBefore);
  MarkChanged();
}

void UserGear::CheckUnlockNewOpt(int levelBefore) {
  const int unlocks = GetLevel() / GearRarityData::kLevelsPerOpt - levelBefore / GearRarityData::kLevelsPerOpt;
  const int newOptions = std::min(unlocks, std::max(0, Grade().maxRandomOpts - Count(subOpts)));
  for (int added = 0; added < newOptions; ++added) AddRandomOpt();
  subOpts.RaiseAtRandom(unlocks - newOptions);
}

void UserGear::AddRandomOpt() {
  const auto unused = Filtered(gearData()->slotData()->poolSubOpts, [&](int opt) { return !subOpts.contains(opt); });
  if (!unused.empty()) subOpts[Random::Pick(unused)] = 0;
}

void UserGear::Validate() {
  const int allowed = Grade().maxLevel / GearRarityData::kLevelsPerOpt;
  if (subOpts.TotalLevel() <= allowed) return;
  subOpts.Redeal(allowed);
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
