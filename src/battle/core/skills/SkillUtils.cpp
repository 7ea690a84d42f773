/*
 * Derives a skill's level, its maximum and whether it is unlocked from one table per tier, so the
 * three can't disagree.
 */
#include "battle/core/skills/SkillUtils.h"

#include "engine/core/Lists.h"

namespace qm::SkillUtils {

namespace {

using LevelTable = std::vector<std::vector<int>>;

// One row for each skill index, holding the hero levels that each add a skill level.
LevelTable UnlockLevelsOf(Tier tier) {
  switch (tier) {
    case Tier::SSR: return {{1, 81, 161}, {1, 41, 101, 181}, {21, 121, 201}, {61, 141, 221}};
    case Tier::SR: return {{1, 61, 121}, {1, 41, 101, 141}, {21, 81}};
    case Tier::R: return {{1}, {1}};
    default: return {};
  }
}

}  // namespace

std::vector<int> GetLevelUnlockSkill(Tier tier, int indexSkill) {
  const LevelTable table = UnlockLevelsOf(tier);
  // An unknown index yields no levels, so the skill counts as locked with a maximum of 0.
  return HasIndex(table, indexSkill) ? table[indexSkill] : std::vector<int>();
}

int GetSkillLevel(Tier tier, int indexSkill, int heroLevel) {
  // An SSR hero of level 100 has passed 1 and 81 of skill 0 but not 161, which gives 2.
  return CountIf(GetLevelUnlockSkill(tier, indexSkill), [heroLevel](int level) { return level <= heroLevel; });
}

int GetSkillMaxLevel(Tier tier, int indexSkill) { return Count(GetLevelUnlockSkill(tier, indexSkill)); }

bool IsSkillUnlock(Tier tier, int heroLevel, int indexSkill) { return GetSkillLevel(tier, indexSkill, heroLevel) > 0; }

}  // namespace qm::SkillUtils
