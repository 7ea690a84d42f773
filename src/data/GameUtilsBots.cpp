/*
 * Generates opponents whose battle power is brought up to a target. `StartFor` turns the target
 * into a starting rarity and level, the heroes are drawn at that start, and a `Trainer`
 * strengthens them in place, measuring after each change through a callback that reads the same
 * heroes. Gear comes from `cachedGears`, a file-wide map that each new `Trainer` empties, so one
 * opponent must be finished before the next is begun.
 */
#include <functional>
#include <map>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/Tables.h"
#include "data/gears/StaticGearData.h"
#include "data/stats/TeamData.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"

namespace qm::GameUtils {
namespace {

using HeroPool = std::vector<const HeroData*>;

// Where training begins for a given power. Level and rarity must agree with `GetRarityByLevel`,
// because `SetLevel` takes the rarity from there; level 90 is Elite in both.
struct StartingPoint {
  float upTo;  ///< Power of one hero.
  Rarity rarity;
  int level;
};

constexpr StartingPoint kStartingPoints[] = {
    {13'000, Rarity::Rare, 10},
    {20'000, Rarity::Rare, 30},
    {30'000, Rarity::Rare, 60},
    {40'000, Rarity::RarePlus, 80},
    {100'000, Rarity::Elite, 90},
    {130'000, Rarity::Elite, 100},
    {220'000, Rarity::ElitePlus, 120},
    {360'000, Rarity::Legendary, 140},
    {700'000, Rarity::LegendaryPlus, 160},
    {800'000, Rarity::Mythical, 180},
    {std::numeric_limits<float>::infinity(), Rarity::MythicalPlus, 200},
};

constexpr int kFrontlineSlots = 2;
constexpr float kBonusStep = 0.02f;
/// Ends the search for a power that no number of steps reaches.
constexpr int kMaxBonusSteps = 50'000;

// The table is per hero, so a team's target is shared out first: 125,000 over 5 heroes is 25,000
// each, which starts at Rare, level 60.
const StartingPoint& StartFor(float power, int heroes) {
  return BandOf(kStartingPoints, static_cast<double>(power) / heroes);
}

const StaticHeroData& AllHeroes() { return StaticTable<StaticUnitData>().heroes; }

/// Gear drawn for the opponent being generated, by id: heroes of one attribute share it, with the options it was
/// first drawn with.
std::map<GearID, BattleGearData> cachedGears;

std::vector<BattleGearData*> CachedGears(AttributeType attribute, Rarity rarity) {
  struct GearTier {
    Rarity upTo;
    int tier;
  };
  using enum Rarity;
  static constexpr GearTier kTiers[] = {{Common, 0}, {Rare, 1}, {Elite, 2}, {Legendary, 3}, {Mythical, 4}};
  const int tier = BandOf(kTiers, rarity).tier;
  // Each attribute has a block of 100 ids, with four weapon ids per tier. Attribute value 2 at
  // tier 2 gives 100 + 8 + 1 = 109, so 109 to 112 are taken.
  const int weapon = (ToInt(attribute) - 1) * 100 + 4 * tier + 1;
  const int necklace = ToInt(GearID::COMMON_NECKLACE) + tier;
  const int ring = ToInt(GearID::COMMON_RING) + tier;

  std::vector<BattleGearData*> gears;
  for (int id : {weapon, weapon + 1, weapon + 2, weapon + 3, necklace, ring}) {
    const auto [entry, isNew] = cachedGears.try_emplace(static_cast<GearID>(id), static_cast<GearID>(id), 0);
    // Options are drawn only for a new entry, so trying the same gear at another level does not
    // draw them afresh.
    if (isNew) entry->second.RandomNewOpt();
    // Elements of a `std::map` keep their address while others are inserted, so these pointers
    // last until the map is cleared.
    gears.push_back(&entry->second);
  }
  return gears;
}

/// Strengthens heroes of one level and rarity, by the mildest means that will do.
class Trainer {
 public:
  // `heroes` must not be empty and must share one level and rarity, since the first speaks for
  // all. Emptying the cache gives each opponent its own gear options.
  Trainer(std::vector<BattleHeroData*> heroes, std::function<float()> power, float target)
      : heroes(std::move(heroes)), power(std::move(power)), target(target) {
    cachedGears.clear();
  }

  void Train(int levelCap) {
    // Without a cap, levels still stop helping where the growth table ends.
    const int topLevel = levelCap > 0 ? levelCap : Count(StaticTable<StaticCrystalStats>().hp);
    // Each round measures the heroes without gear, then with it, and only then raises the level.
    // Once the level has reached `topLevel`, the bonus takes over.
    while (!IsStrongEnough() && !TryGear()) {
      const int level = heroes.front()->level;
      if (level >= topLevel) return AddBonus();
      SetLevel(std::min(level + Random::Range(2, 4), topLevel));
    }
  }

  float Power() const { return lastPower; }
  float Bonus() const { return bonus; }
  /// How many times the power was worked out.
  int MathCounts() const { return mathCounts; }

 private:
  bool IsStrongEnough() {
    ++mathCounts;
    lastPower = power();
    return lastPower >= target;
  }

  /// Leaves the heroes without gear if none is enough.
  bool TryGear() {
    const Rarity heroRarity = heroes.front()->rarity;
    for (Rarity rarity : {Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical}) {
      // An ElitePlus hero tries Rare and then Elite gear; Legendary and Mythical are passed over.
      if (rarity < GetMinGearRarity(heroRarity) || rarity > GetMaxGearRarity(heroRarity)) continue;
      for (int level = 0; level <= GetMaxLevelGear(rarity); level += GearRarityData::kLevelsPerOpt) {
        for (BattleHeroData* hero : heroes) Equip(*hero, rarity, level);
        if (IsStrongEnough()) return true;
      }
    }
    // With the gear gone, the next check in `Train` tests the new level alone.
    for (BattleHeroData* hero : heroes) hero->gears.clear();
    return false;
  }

  static void Equip(BattleHeroData& hero, Rarity rarity, int level) {
    hero.gears.clear();
    // The cached gear is shared by heroes of one attribute and still has the level of the last
    // try, so the level and `ValidateOpts` must come before the hero takes its copy.
    for (BattleGearData* gear : CachedGears(hero.sourceData()->attributeType, rarity)) {
      gear->level = level;
      gear->ValidateOpts();
      hero.gears.push_back(*gear);
    }
  }

  void SetLevel(int level) {
    for (BattleHeroData* hero : heroes) {
      hero->level = level;
      hero->rarity = GetRarityByLevel(level);
    }
  }

  void AddBonus() {
    for (int step = 1; step <= kMaxBonusSteps; ++step) {
      // Worked out from the step number, not added up, so rounding errors do not pile up. Step 3
      // gives a bonus of 0.06 and a `scalePower` of 1.06.
      bonus = kBonusStep * static_cast<float>(step);
      for (BattleHeroData* hero : heroes) {
        hero->scalePower = 1 + bonus;
        // Checked after each hero, so training may end with later heroes one step, 0.02, behind
        // the earlier ones.
        if (IsStrongEnough()) return;
      }
    }
  }

  std::vector<BattleHeroData*> heroes;
  std::function<float()> power;
  float target;
  float lastPower = 0;
  float bonus = 0;
  int mathCounts = 0;
};

std::vector<FactionType> DrawFactions() {
  const float draw = Random::Value();
  // One faction has a chance of about 10%, two 30% and three 60%.
  const int count = draw <= 0.1f ? 1 : draw <= 0.4f ? 2 : 3;
  std::vector factions{FactionType::Human, FactionType::Nature, FactionType::Beast};
  // Dark and Light join only a draw of three, so one or two factions come from Human, Nature and
  // Beast.
  if (count == 3) factions.insert(factions.end(), {FactionType::Dark, FactionType::Light});
  Random::Shuffle(factions);
  factions.resize(count);
  return factions;
}

Tier DrawTier(RandomTeamDifficulty difficulty) {
  using enum RandomTeamDifficulty;
  const auto [chanceSsr, chanceSr] = difficulty == Easy     ? std::pair(0.2f, 0.5f)
                                     : difficulty == Normal ? std::pair(0.4f, 0.5f)
                                     : difficulty == Hard   ? std::pair(1.0f, 0.0f)
                                                            : std::pair(0.0f, 0.0f);
  const float draw = Random::Value();
  // The chances stack on a single draw: 0.8 is R on Easy, where SR ends at 0.7, but SR on Normal,
  // where it ends at 0.9.
  return draw <= chanceSsr ? Tier::SSR : draw <= chanceSsr + chanceSr ? Tier::SR : Tier::R;
}

HeroPool PoolOfTier(Tier tier, const std::vector<FactionType>& factions) {
  HeroPool pool;
  for (FactionType faction : factions) Append(pool, AllHeroes().GetPoolHeroes(tier, faction));
  return pool;
}

/// The heroes that a player would plausibly own at that rarity.
HeroPool PoolOfRarity(Rarity rarity, const std::vector<FactionType>& factions) {
  // Below Elite the pool is SR, from Elite to LegendaryPlus it is both tiers, and above that SSR.
  HeroPool pool;
  if (rarity <= Rarity::LegendaryPlus) Append(pool, PoolOfTier(Tier::SR, factions));
  if (rarity >= Rarity::Elite) Append(pool, PoolOfTier(Tier::SSR, factions));
  return pool;
}

void FillUpWithSsr(HeroPool& pool, const std::vector<FactionType>& factions) {
  const int missing = TeamData::kSlotCount - Count(pool);
  if (missing <= 0) return;
  // The missing number is the limit for each faction, not for all together: with 2 missing and 3
  // factions, up to 6 heroes join.
  for (FactionType faction : factions) {
    HeroPool extras = AllHeroes().GetPoolHeroes(Tier::SSR, faction);
    Random::Shuffle(extras);
    extras.resize(std::min(missing, Count(extras)));
    Append(pool, extras);
  }
}

/// A pool without a candidate is widened to every hero of the slot's line, and last to every hero.
HeroID PickForSlot(int slot, const HeroPool& pool, const std::vector<HeroID>& excluded) {
  const HeroMainSlot line = slot < kFrontlineSlots ? HeroMainSlot::Frontline : HeroMainSlot::Backline;
  const auto fits = [&](const HeroData* hero) {
    return (hero->mainSlotType == HeroMainSlot::All || hero->mainSlotType == line) && !Contains(excluded, hero->id);
  };
  const HeroPool everyone = Mapped(AllHeroes(), [](const HeroData& hero) { return &hero; });
  HeroPool candidates = Filtered(pool, fits);
  if (candidates.empty()) candidates = Filtered(everyone, fits);
  // The last resort ignores both the line and the exclusions, so a hero may then repeat even in a
  // team without duplicates.
  return Random::Pick(candidates.empty() ? everyone : candidates)->id;
}

TeamData DrawLineUp(const StartingPoint& start, RandomTeamDifficulty difficulty, bool isDuplicateHeroes) {
  const std::vector<FactionType> factions = DrawFactions();
  HeroPool pool;
  if (difficulty == RandomTeamDifficulty::ByLevel) {
    pool = PoolOfRarity(start.rarity, factions);
    FillUpWithSsr(pool, factions);
  }

  TeamData team;
  std::vector<HeroID> excluded;
  for (int slot = 0; slot < TeamData::kSlotCount; ++slot) {
    // The other difficulties draw a new tier for each slot, while `ByLevel` keeps one pool for the
    // whole team.
    if (difficulty != RandomTeamDifficulty::ByLevel) pool = PoolOfTier(DrawTier(difficulty), factions);
    const HeroID id = PickForSlot(slot, pool, excluded);
    if (!isDuplicateHeroes) excluded.push_back(id);
    team.slots.push_back({slot, BattleHeroData(id, start.rarity, start.level)});
  }
  // Each entry carries its slot number, so heroes keep their line; only the list order changes,
  // which is the order in which `AddBonus` raises them.
  Random::Shuffle(team.slots);
  return team;
}

}  // namespace

std::vector<BattleGearData> GetRandomGears(AttributeType attribute, Rarity rarity) {
  // Returns copies, because the pointers die when the next `Trainer` clears the cache.
  return Mapped(CachedGears(attribute, rarity), [](const BattleGearData* gear) { return *gear; });
}

int GetMinLevelByPower(float power, int heroes) { return StartFor(power, heroes).level; }

TeamData CreateRandomTeam(float power, RandomTeamDifficulty difficulty, bool isDuplicateHeroes, int levelCap) {
  TeamData team = DrawLineUp(StartFor(power, TeamData::kSlotCount), difficulty, isDuplicateHeroes);
  std::vector<BattleHeroData*> heroes;
  // These pointers lead into `team.slots`, so no slot may be added or removed while the trainer
  // uses them.
  for (SlotData& slot : team.slots) heroes.push_back(&slot.battleData);
  Trainer trainer(heroes, [&] { return team.GetBattlePower(); }, power);
  trainer.Train(levelCap);
  DebugCustom::Log("[RandomTeam] TargetPower={0}, FinalPower={1}, PowerBonus={2}, MathCounts={3}, TeamData={4}", power,
                   trainer.Power(), trainer.Bonus(), trainer.MathCounts(), ToJson(team).Dump());
  return team;
}

BattleHeroData CreateRandomHero(float power, HeroID id, int levelCap) {
  const StartingPoint& start = StartFor(power, 1);
  // An id without a row in the hero table is replaced by a draw from the pool of the starting
  // rarity.
  if (!AllHeroes().GetData(id)) id = Random::Pick(PoolOfRarity(start.rarity, {FactionType::None}))->id;
  BattleHeroData hero(id, start.rarity, start.level);
  Trainer trainer({&hero}, [&] { return hero.GetStats().GetCombatPower(); }, power);
  trainer.Train(levelCap);
  DebugCustom::Log("[RandomHero] TargetPower={0}, FinalPower={1}, PowerBonus={2}, MathCounts={3}", power,
                   trainer.Power(), trainer.Bonus(), trainer.MathCounts());
  return hero;
}

}  // namespace qm::GameUtils
