/*
 * Passes calls on to the `UserHeroData` part of the current save and holds no state of its own.
 * Callers thus depend on plain functions and on `UserHero`, while the rules for ids, ordering and
 * teams stay in the roster class. Several calls that read like queries can still write, because
 * the ordering, the cleaned teams and the power record are brought up to date on demand.
 */
#include "data/heroes/HeroRoster.h"

#include "data/heroes/UserHeroData.h"
#include "engine/core/Lists.h"

namespace qm::HeroRoster {
namespace {

// Looked up on each call rather than kept in a static reference, so no function here holds on to a
// roster between calls.
UserHeroData& Roster() { return SavePart<UserHeroData>(); }

}  // namespace

std::shared_ptr<UserHero> GetData(std::int64_t id) { return Roster().GetData(id); }
bool IsAcquiredHero(std::int64_t id) { return Roster().IsAcquiredHero(id); }
// This is the live list: receiving or removing a hero while walking it can invalidate the
// iterators.
const UserHeroList& GetAcquiredHeroes() { return Roster().acquiredHeroes; }
UserHeroList GetHeroByFaction(FactionType faction) { return Roster().GetHeroByFaction(faction); }
UserHeroList GetOwnHeroes() { return Roster().GetOwnHeroes(); }
const UserHeroList& GetTopLevelHeroes() { return Roster().GetTopLevelHeroes(); }
bool IsAnyHeroReadyToEvolve() { return Roster().IsAnyHeroReadyToEvolve(); }
HeroID GetStarterHero() { return Roster().starterHero; }
void SetStarterHero(HeroID id) { Roster().SetStarterHero(id); }
void OrderAcquiredHeroes() { Roster().OrderAcquiredHeroes(); }
// Only reads the flag; it does not sort. `OrderAcquiredHeroes` is the call that brings the order
// up to date.
bool IsOrderedByLevel() { return Roster().isOrderByLevel; }
// Leaves the ordering flag alone, so it does not suit a change of level or rarity, which must also
// have the roster ranked again.
void MarkDataChanged() { Roster().isDataChanged = true; }

std::shared_ptr<UserHero> ReceiveNewHero(HeroID sourceId, Rarity rarity, std::string_view source) {
  return Roster().ReceiveNewHero(sourceId, rarity, source);
}
void RevealHero(HeroID id, bool showReveal) { Roster().RevealHero(id, showReveal); }
bool IsRevealedHero(HeroID id) { return Contains(Roster().revealedHeroes, id); }
void RemoveHero(std::int64_t id, std::string_view source) { Roster().RemoveHero(id, source); }
void RemoveHeroes(const std::vector<std::int64_t>& ids, std::string_view source) { Roster().RemoveHeroes(ids, source); }
void AccumulateRetireHeroes(int count) { Roster().AccumulateRetireHeroes(count); }
bool IsAutoRetire() { return Roster().isAutoRetire; }
void ToggleAutoRetire(bool isOn) { Roster().ToggleAutoRetire(isOn); }

const OrderedMap<HeroID, int>& GetFragments() { return Roster().fragments; }
int GetQuantityFragmentHave(HeroID id) { return Roster().GetQuantityFragmentHave(id); }
void ReceiveFragments(HeroID id, int quantity) { Roster().ReceiveFragments(id, quantity); }
void ConsumeFragments(HeroID id, int quantity) { Roster().ConsumeFragments(id, quantity); }

int GetSlotCapacity() { return Roster().GetSlotCapacity(); }
int GetCostSlots() { return Roster().GetCostSlots(); }
bool CanPurchaseSlots() { return Roster().CanPurchaseSlots(); }
void PurchaseSlots() { Roster().PurchaseSlots(); }

void SaveTeam(GameMode gameMode, SaveTeamData data) { Roster().SaveTeam(gameMode, std::move(data)); }
SaveTeamData GetSavedTeam(GameMode gameMode) { return Roster().GetSavedTeam(gameMode); }
// May raise the stored record and mark the save before it answers.
int GetHighestDualTeamPower() { return Roster().GetHighestDualTeamPower(); }
void Recruit(GameMode gameMode, const HeroDataModel& data) { Roster().Recruit(gameMode, data); }
void RemoveRecruitHeroes(GameMode gameMode) { Roster().RemoveRecruitHeroes(gameMode); }

int GetSummonTotal() { return Roster().summonTotal; }
int GetSummonAccumulation() { return Roster().summonAccumulation; }
void ResetSummonAccumulation() { Roster().ResetSummonAccumulation(); }
bool IsAvailableRewardGuide() { return Roster().IsAvailableRewardGuide(); }
void RewardGuide() { Roster().RewardGuide(); }

}  // namespace qm::HeroRoster
