/*
 * Holds the heroes, fragments, saved teams, slots and summon counters of the save. Own heroes are
 * ranked lazily: a change of level, rarity or membership clears `isOrderByLevel`, and the next
 * query that needs the ranking rebuilds the order, the top heroes and the shared level together.
 * Lent heroes share the list but stay out of the ranking. Ids can be used again after a removal,
 * so removing a hero also clears its gear and team slots.
 */
#include "data/heroes/UserHeroData.h"

#include <algorithm>
#include <set>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/online/HeroDataModel.h"
#include "data/stats/TeamData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Saturating.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"

namespace qm {

REGISTER_SAVE_PART(UserHeroData, 30, "heroes", "key_user_heroes", "load_heroes_error", Localizable("Heroes"))

namespace {

// Also the smallest number of own heroes with which the fountain works; the last of these setters
// gives the shared level.
constexpr int kLevelSetters = 5;

constexpr int kBagSlots = 80;
constexpr int kSlotsPerPack = 5;
constexpr int kMaxSlotPacks = 50;
constexpr int kFirstPackCost = 100;
constexpr int kCostPerTwoPacks = 50;

constexpr int kMultiSummon = 10;
constexpr int kSummonsPerReward = 100;
constexpr int kGuideCopies = 2;

const StaticUnitData& Units() { return StaticTable<StaticUnitData>(); }

// `UserHero` dereferences both rows without checking, so a hero lacking either must not stay in
// the roster.
bool IsUsable(const std::shared_ptr<UserHero>& hero) { return hero && hero->sourceData() && hero->rarityData(); }

/// Common for an empty roster.
Rarity HighestRarityOf(const UserHeroList& heroes) {
  Rarity highest = Rarity::Common;
  for (const auto& hero : heroes) highest = std::max(highest, hero->rarity);
  return highest;
}

/// A stable sort that ranks each hero only once, since a rank can be costly.
template <class Rank>
UserHeroList BestFirst(const UserHeroList& heroes, Rank rank) {
  auto ranked = Mapped(heroes, [&](const auto& hero) { return std::pair(rank(*hero), hero); });
  // Compares ranks only; including the pointers would order equal heroes by address.
  SortByDescending(ranked, [](const auto& entry) { return entry.first; });
  return Mapped(ranked, [](const auto& entry) { return entry.second; });
}

/// With a fountain, the best by level outside it first and then those in it; without one, as they are.
UserHeroList RankedByLevel(UserHeroList own) {
  if (Count(own) < kLevelSetters) return own;
  // Leaving out fountain heroes is essential: `GetCombatPower` asks for the level, and for a
  // shared hero that would lead back into the ordering that is still running.
  UserHeroList ranked = BestFirst(Filtered(own, std::not_fn(&UserHero::isSharedLevel)), [](const UserHero& hero) {
    return std::pair(hero.level, hero.GetCombatPower(true));
  });
  Append(ranked, Filtered(own, &UserHero::isSharedLevel));
  return ranked;
}

UserHeroList LevelSettersOf(const UserHeroList& ranked) {
  return {ranked.begin(), ranked.begin() + std::min(Count(ranked), kLevelSetters)};
}

}  // namespace

void UserHeroData::InitData() {
  const GameConfig& config = GameConfig::Instance();
  if (config.buildMode != BuildMode::Developer || config.cheatHeroRarity == Rarity::Common) return;
  for (const HeroData& hero : Units().heroes) {
    if (hero.tier() != Tier::R) ReceiveNewHero(hero.id, config.cheatHeroRarity, "")->level = config.cheatHeroLevel;
  }
  // Receiving the heroes above queued them to be shown, so the queue is emptied again.
  DynamicValue::revealHeroes->clear();
}

void UserHeroData::ValidateData() {
  if (!AllOf(acquiredHeroes, IsUsable)) {
    SetStoredTextAside();
    acquiredHeroes = Filtered(acquiredHeroes, IsUsable);
    // The cached top heroes may include one just dropped, so they must be worked out again.
    MarkOrderChanged();
  }
  for (const auto& hero : acquiredHeroes) RevealHero(hero->sourceId, /*showReveal=*/false);
  DropNegativeQuantities(fragments);

  // A counter at zero while heroes are held starts from the number held now; a counter already
  // running is left as it is.
  if (totalAcquiredHeroes == 0 && !acquiredHeroes.empty()) AccumulateAcquiredHeroes(Count(acquiredHeroes));
  if (const Rarity held = HighestRarityOf(acquiredHeroes); highestRarity == Rarity::Common && held != highestRarity) {
    highestRarity = held;
    isDataChanged = true;
  }
}

// For changes that can affect the ranking. Setting only `isDataChanged` would leave the old top
// heroes and shared level in use.
void UserHeroData::MarkOrderChanged() {
  isOrderByLevel = false;
  isDataChanged = true;
}

std::shared_ptr<UserHero> UserHeroData::GetData(std::int64_t id) const {
  const auto* found = FindBy(acquiredHeroes, &UserHero::id, id);
  return found ? *found : nullptr;
}

UserHeroList UserHeroData::GetHeroByFaction(FactionType faction) const {
  if (faction == FactionType::None) return acquiredHeroes;
  return Filtered(acquiredHeroes, [&](const auto& hero) { return FactionOf(hero->sourceId) == faction; });
}

UserHeroList UserHeroData::GetOwnHeroes() const { return Filtered(acquiredHeroes, std::not_fn(&UserHero::isRecruit)); }

int UserHeroData::GetUniqueAcquiredHeroes() const {
  std::set<HeroID> kinds;
  for (const auto& hero : acquiredHeroes) kinds.insert(hero->sourceId);
  return Count(kinds);
}

// For heroes the player gains: unlike `Recruit`, it also reveals the kind, adds to the lifetime
// total and logs the event. An unknown kind or rarity returns null before any of that.
std::shared_ptr<UserHero> UserHeroData::ReceiveNewHero(HeroID sourceId, Rarity rarity, std::string_view source) {
  const std::shared_ptr<UserHero> hero = Enlist(sourceId, rarity, 1);
  if (!hero) return nullptr;
  MarkOrderChanged();
  RevealHero(sourceId, /*showReveal=*/true);
  AccumulateAcquiredHeroes(1);
  hero->TrackingHeroInfo("acquire", source);
  return hero;
}

std::shared_ptr<UserHero> UserHeroData::Enlist(HeroID sourceId, Rarity rarity, int level) {
  if (!Units().GetHeroData(sourceId) || !Units().GetRarityData(rarity)) return nullptr;
  isDataChanged = true;
  // The id is worked out while the new hero is still outside the list. The level is stored without
  // a check against the rarity's cap.
  return acquiredHeroes.emplace_back(std::make_shared<UserHero>(GetNewHeroId(), sourceId, rarity, level));
}

void UserHeroData::RevealHero(HeroID id, bool showReveal) {
  if (Contains(revealedHeroes, id)) return;
  revealedHeroes.push_back(id);
  isDataChanged = true;

  // The table lookup guards `TierOf` against an id without a row. Tier R heroes and the starter
  // are recorded as revealed but not queued for show.
  const bool isWorthAShow = Units().GetHeroData(id) && TierOf(id) != Tier::R && id != starterHero;
  if (showReveal && isWorthAShow && !Contains(*DynamicValue::revealHeroes, id))
    DynamicValue::revealHeroes->push_back(id);
}

// One above the highest id held, and 0 for an empty roster. With ids 0, 4 and 7 the next is 8, but
// once 7 is removed it is 5: gaps are not filled, yet the top id can return.
std::int64_t UserHeroData::GetNewHeroId() {
  newHeroId = 0;
  for (const auto& hero : acquiredHeroes) newHeroId = std::max(newHeroId, SaturatingAdd(hero->id, 1));
  return newHeroId;
}

// A single removal also marks the part and the ordering, so that a lent hero sent home is stored and not ranked.
void UserHeroData::RemoveHero(std::int64_t id, std::string_view source) {
  // This pointer keeps the hero alive after it has been erased from the list.
  const std::shared_ptr<UserHero> hero = GetData(id);
  if (!hero) return;
  if (!hero->isRecruit()) hero->TrackingHeroInfo("remove", source);
  // Gear refers to its wearer by id, so a piece left behind would pass to a later hero that
  // receives the same id.
  hero->RemoveAllGears();
  std::erase(acquiredHeroes, hero);
  RemoveHeroSaveTeams(id);
  MarkOrderChanged();
}

void UserHeroData::RemoveHeroes(const std::vector<std::int64_t>& ids, std::string_view source) {
  for (std::int64_t id : ids) RemoveHero(id, source);
}

// Every slot that holds the hero, not only the first: a team damaged in storage is not left with a gone hero.
void UserHeroData::RemoveHeroSaveTeams(std::int64_t id) {
  for (auto& [mode, team] : savedTeams) team.heroes.EraseIf([&](const auto& slot) { return slot.second == id; });
}

void UserHeroData::SetStarterHero(HeroID id) {
  starterHero = id;
  isDataChanged = true;
}

void UserHeroData::AccumulateAcquiredHeroes(int count) {
  totalAcquiredHeroes += count;
  isDataChanged = true;
}

void UserHeroData::AccumulateRetireHeroes(int count) {
  totalRetire += count;
  isDataChanged = true;
}

void UserHeroData::ToggleAutoRetire(bool isOn) {
  isAutoRetire = isOn;
  isDataChanged = true;
}

int UserHeroData::GetQuantityFragmentHave(HeroID id) const { return fragments.GetOr(id); }

void UserHeroData::ReceiveFragments(HeroID id, int quantity) {
  if (id == HeroID::None || quantity < 1) return;
  // Widened to 64 bits before adding, so a very large gain stops at the limit of `int` instead of
  // wrapping around.
  fragments[id] = SaturateToInt(std::int64_t{fragments.GetOr(id)} + quantity);
  isDataChanged = true;
}

void UserHeroData::ConsumeFragments(HeroID id, int quantity) {
  if (quantity < 1) return;
  // With 10 held, using 4 leaves 6; using 10 or more erases the entry, so no zero or negative
  // count remains.
  if (fragments.GetOr(id) > quantity) {
    fragments[id] -= quantity;
  } else {
    fragments.erase(id);
  }
  isDataChanged = true;
}

void UserHeroData::OrderAcquiredHeroes() {
  if (isOrderByLevel) return;
  UserHeroList ordered = RankedByLevel(GetOwnHeroes());
  const bool hasFountain = Count(ordered) >= kLevelSetters;
  if (!hasFountain) {
    // Without a fountain these heroes fall back to their stored levels.
    for (const auto& hero : ordered) hero->isSharedLevel = false;
  }
  topLevelHeroes = LevelSettersOf(ordered);
  // With levels 90, 80, 70, 60, 50 and 40 outside the fountain, the shared level is 50. It reads
  // `level` directly because `GetLevel` could call back into this ordering.
  sharingLevel = hasFountain ? topLevelHeroes.back()->level : 1;

  // Own and lent heroes together make up the whole roster, so the copy below fits its size
  // exactly.
  Append(ordered, Filtered(acquiredHeroes, &UserHero::isRecruit));
  // In place, so that a caller who is walking the roster keeps valid iterators.
  std::ranges::copy(ordered, acquiredHeroes.begin());
  isOrderByLevel = true;
}

int UserHeroData::GetSharingLevel() {
  OrderAcquiredHeroes();
  return sharingLevel;
}

const UserHeroList& UserHeroData::GetTopLevelHeroes() {
  OrderAcquiredHeroes();
  return topLevelHeroes;
}

UserHeroList UserHeroData::FindTopLevelHeroes() const {
  // Computes the answer without storing it when the order is out of date, which lets it stay
  // const.
  return isOrderByLevel ? topLevelHeroes : LevelSettersOf(RankedByLevel(GetOwnHeroes()));
}

int UserHeroData::GetFountainHeroes() const { return CountIf(GetOwnHeroes(), &UserHero::isSharedLevel); }

int UserHeroData::GetOpenedPentagramSlot() const {
  return std::min(StaticValue::STARTING_OPENED_PENTAGRAM + buyPentagramSlot, StaticValue::MAX_CAPACITY_PENTAGON);
}

int UserHeroData::GetCostBuyPentagramSlot() const {
  using namespace StaticValue;
  // Rises by a fixed step for each slot already bought, up to a maximum.
  return std::min(DEFAULT_MANA_SHARD_REQUIRE_EXPAND_PENTAGRAM + MANA_SHARD_STEP_EXPAND_PENTAGRAM * buyPentagramSlot,
                  MAX_MANA_SHARD_REQUIRE_EXPAND_PENTAGRAM);
}

bool UserHeroData::BuyPentagramSlot() {
  if (GetOpenedPentagramSlot() >= StaticValue::MAX_CAPACITY_PENTAGON) return false;
  ++buyPentagramSlot;
  isDataChanged = true;
  return true;
}

int UserHeroData::GetSlotCapacity() const {
  // Three packs give 80 + 5 * 3 = 95 slots before the VIP bonus.
  return kBagSlots + kSlotsPerPack * buyInventorySlot + VipUtils::GetHeroSlotBonus();
}

// The integer division raises the price at every second pack: 100 for the first two, 150 for the
// next two, then 200.
int UserHeroData::GetCostSlots() const { return kFirstPackCost + kCostPerTwoPacks * (buyInventorySlot / 2); }

bool UserHeroData::CanPurchaseSlots() const { return buyInventorySlot < kMaxSlotPacks; }

// Takes no payment. The caller has to read `GetCostSlots` beforehand, since afterwards it gives
// the price of the next pack.
void UserHeroData::PurchaseSlots() {
  if (!CanPurchaseSlots()) return;
  ++buyInventorySlot;
  isDataChanged = true;
}

void UserHeroData::SaveTeam(GameMode gameMode, SaveTeamData data) {
  savedTeams[gameMode] = std::move(data);
  CheckTeamPower();
  isDataChanged = true;
}

SaveTeamData UserHeroData::GetSavedTeam(GameMode gameMode) {
  SaveTeamData* team = savedTeams.Find(gameMode);
  if (!team) return {};
  // Cleans the stored team itself, so the removals last. The caller gets a copy, and edits to it
  // count only once passed to `SaveTeam`.
  ValidateTeam(*team, gameMode);
  return *team;
}

void UserHeroData::ValidateTeam(SaveTeamData& data, GameMode gameMode) {
  const auto cannotFight = [&](const auto& slot) {
    const std::shared_ptr<UserHero> hero = GetData(slot.second);
    // A slot goes if its number is invalid, its hero is gone or that hero has no health left in
    // this mode.
    return !TeamData::IsSlot(slot.first) || !hero || hero->GetHpRemaining(gameMode) <= 0;
  };
  if (data.heroes.EraseIf(cannotFight) > 0) isDataChanged = true;
}

void UserHeroData::CheckTeamPower() {
  // Measures the strongest own heroes, whatever team was saved. Asking for power can reorder the
  // roster, which is harmless here because `GetOwnHeroes` returns a separate list.
  std::vector<float> powers = Mapped(GetOwnHeroes(), [](const auto& hero) { return hero->GetCombatPower(); });
  std::ranges::sort(powers, std::greater());
  // Cuts the list to one team, or fills a smaller roster up with zeros.
  powers.resize(TeamData::kSlotCount);
  const int power = RoundToInt(SumOf(powers, std::identity()));
  if (power <= highestDualTeamPower) return;
  highestDualTeamPower = power;
  isDataChanged = true;
}

int UserHeroData::GetHighestDualTeamPower() {
  CheckTeamPower();
  return highestDualTeamPower;
}

OrderedMap<std::string, HeroDataModel> UserHeroData::AutoDualTeam() const {
  const auto rank = [](const UserHero& hero) { return std::pair(hero.GetLevel(), hero.rarity); };
  OrderedMap<std::string, HeroDataModel> team;
  for (const auto& hero : BestFirst(GetOwnHeroes(), rank)) {
    // The slot number is the team's size so far, so skipping a second hero of the same kind leaves
    // no gap.
    const int slot = Count(team);
    const bool isTaken = AnyOf(team, [&](const auto& entry) { return entry.second.id == hero->sourceId; });
    if (TeamData::IsSlot(slot) && !isTaken) team[std::to_string(slot)] = HeroDataModel(*hero);
  }
  return team;
}

void UserHeroData::Recruit(GameMode gameMode, const HeroDataModel& data) {
  // Does not clear the ordering flag: a lent hero is appended at the end, where the ordering puts
  // lent heroes anyway.
  const std::shared_ptr<UserHero> hero = Enlist(data.id, data.rarity, data.level);
  if (!hero) return;
  hero->mode = gameMode;
  hero->skinId = data.skinId;
  hero->recruitGears = data.gears;
}

void UserHeroData::RemoveRecruitHeroes(GameMode gameMode) {
  // Walks a filtered copy, since `RemoveHero` erases from the roster during the loop.
  for (const auto& hero : Filtered(acquiredHeroes, &UserHero::isRecruit)) {
    if (hero->mode == gameMode) RemoveHero(hero->id, "");
  }
}

void UserHeroData::AccumulateSummon(int quantity, SummonType type) {
  if (type == SummonType::WatchAds) return;
  summonAccumulation += quantity;
  summonTotal += quantity;
  // One draw of 10 or more counts once, so a draw of 20 adds 1 to its counter. Types other than
  // `Faction` share the normal counter.
  if (quantity >= kMultiSummon) {
    isSummonedX10 = true;
    ++(type == SummonType::Faction ? summonFactionX10 : summonNormalX10);
  }
  isDataChanged = true;
}

void UserHeroData::ResetSummonAccumulation() {
  // Keeps the remainder towards the next reward: 230 becomes 30.
  summonAccumulation %= kSummonsPerReward;
  isDataChanged = true;
}

bool UserHeroData::IsAvailableRewardGuide() const {
  // Id 0 goes to a hero received into an empty roster. The reward is open only while the hero with
  // that id is exactly Rare.
  const std::shared_ptr<UserHero> firstHero = GetData(0);
  return firstHero && firstHero->rarity == Rarity::Rare;
}

void UserHeroData::RewardGuide() {
  if (isRewardedGuide) return;
  if (IsAvailableRewardGuide()) {
    for (int copy = 0; copy < kGuideCopies; ++copy) ReceiveNewHero(starterHero, Rarity::Rare, "guarantee_guide_quest");
  }
  // Set even when no heroes were given, so a call made while the reward is unavailable uses up the
  // chance.
  isRewardedGuide = true;
  isDataChanged = true;
}

}  // namespace qm
