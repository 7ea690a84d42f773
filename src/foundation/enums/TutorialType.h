/*
 * Names the tutorials by fixed numbers.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

// Each number is written out, so a new name can take a gap such as 20 to 29 without shifting the
// others.
NAMED_ENUM(TutorialType, None = 0, Welcome = 1, SkillMonk = 2, SkillKenji = 3, SkillBella = 4, SkillLucius = 5,
           Lobby_1 = 10, SecondHero = 11, SwitchHero = 12, AutoSkill = 13, IdleRewards = 14,
           LoseNavigationUpgradeHeroes = 15, WinNavigationUpgradeHeroes = 16, UpgradeHeroes = 17, Summon = 18,
           UseSoulstone = 19, UnlockChallenges = 30, UnlockWorldBoss = 31, SummonX10AndUnlockMaze = 32);

}  // namespace qm
