#pragma once

#include <vector>

#include "foundation/enums/Rarity.h"

/// How a hero's skills grow with its level.
namespace qm::SkillUtils {

/// The hero levels at which the skill gains a level; empty if heroes of that tier have no such skill.
std::vector<int> GetLevelUnlockSkill(Tier tier, int indexSkill);
/// 0 while it is locked.
int GetSkillLevel(Tier tier, int indexSkill, int heroLevel);
int GetSkillMaxLevel(Tier tier, int indexSkill);
bool IsSkillUnlock(Tier tier, int heroLevel, int indexSkill);

}  // namespace qm::SkillUtils
