/*
 * Decides which heroes fit a bounty quest, using the roster and the quest's rarity and faction
 * demands. The picker lists heroes with one function, tests a party with another and can have a
 * party proposed by the third. Nothing here changes a hero or the quest; the results are plain
 * lists and a Check.
 */
#include "features/progression/bounty/BountyParty.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/heroes/HeroRoster.h"
#include "data/units/FactionData.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

bool IsRareEnough(const UserHero& hero, const UserBounty& quest) {
  return hero.rarity >= quest.rarityData()->GetConvertedRarity();
}

// Leaves out heroes already on a bounty, then puts the kinds with the most free copies first and
// lower rarity first among equals. Three copies give the key -3, which sorts before -1 for a
// single one. The kinds are counted from a separate list, so moving heroes during the sort cannot
// disturb the counts.
UserHeroList GetAutoFillCandidates() {
  UserHeroList heroes = Filtered(HeroRoster::GetOwnHeroes(), [](const auto& hero) { return !hero->IsDoingBounty(); });
  const std::vector<HeroID> kinds = Mapped(heroes, &UserHero::sourceId);
  SortBy(heroes, [&](const auto& hero) { return std::pair(-std::ranges::count(kinds, hero->sourceId), hero->rarity); });
  return heroes;
}

}  // namespace

bool BountyParty::Check::IsMet() const { return hasRarity && !Contains(hasFaction, false); }

UserHeroList BountyParty::GetListedHeroes(FactionType faction) {
  UserHeroList heroes =
      Filtered(HeroRoster::GetHeroByFaction(faction), [](const auto& hero) { return !hero->isRecruit(); });
  // Equal levels are settled by own level before shared level, then by rarity, then by kind, which
  // keeps copies together.
  SortByDescending(heroes, [](const auto& hero) {
    return std::tuple(hero->GetLevel(), !hero->isSharedLevel, hero->rarity, hero->sourceId);
  });
  return heroes;
}

BountyParty::Check BountyParty::CheckRequirements(const UserBounty& quest, const std::vector<std::int64_t>& heroIds) {
  Check check;
  OrderedMap<FactionType, int> unused;
  for (const std::int64_t id : heroIds) {
    const auto hero = HeroRoster::GetData(id);
    if (!hero) continue;
    check.matchedRarity += IsRareEnough(*hero, quest);
    ++unused[hero->factionData()->type];
  }
  check.hasRarity = check.matchedRarity >= quest.rarityData()->requireHeroMatchRarity;
  // Each hero can satisfy one requirement. If a faction is required twice and the party has one
  // such hero, the count goes 1, 0, -1 and the answers are true, then false.
  for (const FactionType faction : quest.requiredFactions) check.hasFaction.push_back(unused[faction]-- > 0);
  return check;
}

std::vector<std::int64_t> BountyParty::AutoFill(const UserBounty& quest) {
  UserHeroList candidates = GetAutoFillCandidates();
  std::vector<std::int64_t> party;
  // Moves the first fitting candidate into the party. Removing it from the candidates keeps a hero
  // from being taken twice.
  const auto takeFirst = [&](FactionType faction, bool needsRarity) {
    const auto found = std::ranges::find_if(candidates, [&](const auto& hero) {
      return (faction == FactionType::None || hero->factionData()->type == faction) &&
             (!needsRarity || IsRareEnough(*hero, quest));
    });
    if (found == candidates.end()) return false;
    party.push_back((*found)->id);
    candidates.erase(found);
    return true;
  };
  for (const FactionType faction : quest.requiredFactions) {
    if (!takeFirst(faction, true)) takeFirst(faction, false);
  }
  // Places are left over when a required faction had no free hero. They go to rare enough heroes
  // of any faction, until the rarity demand is met or none is left.
  while (Count(party) < Count(quest.requiredFactions) && !CheckRequirements(quest, party).hasRarity) {
    if (!takeFirst(FactionType::None, true)) break;
  }
  return party;
}

}  // namespace qm
