#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(FactionType, None, Human, Nature, Beast, Dark, Light);
NAMED_ENUM(AttributeType, None, Strength, Agility, Intelligence);
NAMED_ENUM(RoleType, None, Warrior, Tank, Assassin, Ranger, Mage, Support);
NAMED_ENUM(HeroMainSlot, All, Frontline, Backline);
NAMED_ENUM(EnemyCategory, Balance, Tanker, DamageDealer, Boss);
NAMED_ENUM(DamageType, Physical, Magical);
NAMED_ENUM(Gender, None, Male, Female);

/// Their heroes are scarce, and have prices and evolution needs of their own.
constexpr bool IsSpecialFaction(FactionType faction) {
  return faction == FactionType::Dark || faction == FactionType::Light;
}

}  // namespace qm
