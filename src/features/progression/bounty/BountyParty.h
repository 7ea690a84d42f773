#pragma once

#include <cstdint>
#include <vector>

#include "data/heroes/UserHero.h"

namespace qm {

struct UserBounty;

/// The rules for choosing the heroes of a bounty quest.
namespace BountyParty {

struct Check {
  /// How many of the heroes are rare enough.
  int matchedRarity = 0;
  bool hasRarity = false;
  /// For each of the quest's required factions.
  std::vector<bool> hasFaction;

  bool IsMet() const;
};

/// The player's own heroes of that faction (`None` for all), the strongest first.
UserHeroList GetListedHeroes(FactionType faction);
/// An id that is not in the roster counts for nothing.
Check CheckRequirements(const UserBounty& quest, const std::vector<std::int64_t>& heroIds);
/// Spends spare copies and low rarities first. The party may fall short of the requirements.
std::vector<std::int64_t> AutoFill(const UserBounty& quest);

}  // namespace BountyParty

}  // namespace qm
