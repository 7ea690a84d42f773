#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// The evolution steps of a hero. Gear uses only Common, Rare, Elite, Legendary and Mythical.
NAMED_ENUM(Rarity, Common, Rare, RarePlus, Elite, ElitePlus, Legendary, LegendaryPlus, Mythical, MythicalPlus,
           Ascended_1, Ascended_2, Ascended_3, Ascended_4, Ascended_5);

NAMED_ENUM(Tier, R, SR, SSR);

}  // namespace qm
