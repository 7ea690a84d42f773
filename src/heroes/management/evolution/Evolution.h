#pragma once

#include <vector>

#include "data/heroes/UserHero.h"
#include "data/items/RewardData.h"

namespace qm {

class UserHero;

/// The rules of merging heroes into a rarer one.
namespace Evolution {

/// Raises the hero's rarity and removes the food. Returns what the food's levels had cost, which has been refunded.
std::vector<RewardData> Evolve(UserHero& hero, const UserHeroList& food);
/// Merges every three Rare and every two Elite copies of a hero. Returns the refund, followed by the evolved heroes.
std::vector<RewardData> AutoFuse();

}  // namespace Evolution

}  // namespace qm
