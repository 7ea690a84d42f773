#pragma once

#include <vector>

#include "data/heroes/UserHero.h"
#include "data/items/RewardData.h"
#include "foundation/StaticValue.h"

namespace qm {

class UserHero;

/// The rules of taking back what went into a hero.
namespace Dismissal {

inline constexpr int kResetGems = 20;
inline constexpr int kReverseGems = 500;
/// What each retired Common hero pays, beyond the cost of its levels; a summon's automatic retirement pays the same.
inline constexpr int kRetireTokens = StaticValue::RETIRE_COMMON_HERO_TOKEN;
inline constexpr int kRetireDust = StaticValue::RETIRE_COMMON_HERO_DUST;

/// Back to level 1, with the cost of its levels refunded. The price in gems is the caller's to check.
void Reset(UserHero& hero);

std::vector<RewardData> GetRetireRewards(const UserHeroList& heroes);
void Retire(const UserHeroList& heroes);

/// Legendary and Mythical heroes, but never the best copy of a kind.
UserHeroList GetReversible(const UserHeroList& heroes);
std::vector<RewardData> GetReverseRewards(const UserHero& hero);
/// Takes the hero apart into the heroes that it was made of. The price in gems is the caller's to check.
void Reverse(const UserHero& hero);

}  // namespace Dismissal

}  // namespace qm
