#pragma once

#include "battle/core/skills/UseSkillData.h"

namespace qm {

class BaseHero;

/// Tells a hero that the player has tapped or dragged one of its skills. The hero decides whether it is cast.
void RequestSkill(const BaseHero& hero, int skillIndex, SkillActionType action, Vec2 direction = {0, 0});

}  // namespace qm
