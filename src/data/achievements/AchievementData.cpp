/*
 * Turns one row of the achievement table into the step and the localized text to show, and finds
 * rows by id, logging a miss.
 */
#include "data/achievements/AchievementData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

std::string AchievementData::GetName() const { return Localize(Name); }

const AchievementStep& AchievementData::GetStep(int stepIndex) const {
  // With three steps, index 5 becomes 2 and -1 becomes 0. An empty list leaves -1, which `at`
  // rejects by throwing.
  return steps.at(std::min(std::max(stepIndex, 0), Count(steps) - 1));
}

std::string AchievementData::GetDescription(int stepIndex) const {
  const int requirement = GetStep(stepIndex).requirement;
  if (id != AchievementID::HeroRarity) return Localize(formatDesc, Extensions::ToStringN(requirement));
  // For this achievement the requirement is the number of a rarity, so the text shows the rarity's
  // name instead of the number, or nothing if the table has no such rarity.
  const RarityData* rarity = StaticTable<StaticUnitData>().GetRarityData(static_cast<Rarity>(requirement));
  return rarity ? Localize(formatDesc, rarity->GetRarityName()) : std::string();
}

const AchievementData* StaticAchievementData::GetData(AchievementID id) const {
  const AchievementData* achievement = FindBy(*this, &AchievementData::id, id);
  if (!achievement) DebugCustom::Log("[StaticAchievementData] Not found={0}", id);
  return achievement;
}

REGISTER_TABLE(StaticAchievementData, "Scriptable Objects/Achievements", DropLocked)

}  // namespace qm
