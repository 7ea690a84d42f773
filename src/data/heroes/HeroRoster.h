#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/heroes/SaveTeamData.h"
#include "data/heroes/UserHero.h"
#include "engine/core/OrderedMap.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {
struct HeroDataModel;
}

namespace qm::HeroRoster {

// What the battle, the hero screens and the other records ask of the roster in the save of this run, without the
// roster's header, so that a change to the roster rebuilds only its own books. Each is the member of `UserHeroData`
// of its name; an owned hero itself is a `UserHero`.

// Heroes held.
std::shared_ptr<UserHero> GetData(std::int64_t id);
bool IsAcquiredHero(std::int64_t id);
/// Own and lent heroes. Asking for a shared hero's level may reorder them, so walk a copy when you do.
const UserHeroList& GetAcquiredHeroes();
/// Lent heroes included; `None` gives all.
UserHeroList GetHeroByFaction(FactionType faction);
/// Without the lent ones.
UserHeroList GetOwnHeroes();
const UserHeroList& GetTopLevelHeroes();
bool IsAnyHeroReadyToEvolve();
HeroID GetStarterHero();
void SetStarterHero(HeroID id);
/// Also marks the roster as changed.
void OrderAcquiredHeroes();
/// The roster is in that order, and the shared level known, so that asking for a hero's level changes nothing.
bool IsOrderedByLevel();
/// A hero's record changed in place.
void MarkDataChanged();

// Gains and losses.
std::shared_ptr<UserHero> ReceiveNewHero(HeroID sourceId, Rarity rarity, std::string_view source);
void RevealHero(HeroID id, bool showReveal);
bool IsRevealedHero(HeroID id);
void RemoveHero(std::int64_t id, std::string_view source);
void RemoveHeroes(const std::vector<std::int64_t>& ids, std::string_view source);
void AccumulateRetireHeroes(int count);
bool IsAutoRetire();
void ToggleAutoRetire(bool isOn);

// Fragments.
const OrderedMap<HeroID, int>& GetFragments();
int GetQuantityFragmentHave(HeroID id);
void ReceiveFragments(HeroID id, int quantity);
void ConsumeFragments(HeroID id, int quantity);

// The hero bag.
int GetSlotCapacity();
int GetCostSlots();
bool CanPurchaseSlots();
void PurchaseSlots();

// Teams.
void SaveTeam(GameMode gameMode, SaveTeamData data);
/// A copy, after the stored team has been cleaned; empty if none is stored.
SaveTeamData GetSavedTeam(GameMode gameMode);
int GetHighestDualTeamPower();
void Recruit(GameMode gameMode, const HeroDataModel& data);
void RemoveRecruitHeroes(GameMode gameMode);

// Summons and the evolution guide.
int GetSummonTotal();
int GetSummonAccumulation();
void ResetSummonAccumulation();
bool IsAvailableRewardGuide();
void RewardGuide();

}  // namespace qm::HeroRoster
