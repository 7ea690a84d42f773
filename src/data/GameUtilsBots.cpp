#include <functional>
#include <map>

#include "battle/core/stats/TeamData.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/Tables.h"
#include "data/gears/StaticGearData.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"

namespace qm::GameUtils {
namespace {

using HeroPool = std::vector<const HeroData*>;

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

const StartingPoint& StartFor(float power, int heroes) {
  return BandOf(kStartingPoints, static_cast<double>(power) / heroes);
}

const StaticHeroData& AllHeroes() { return StaticTable<StaticUnitData>().heroes; }

/// Strengthens heroes of one level and rarity, by the mildest means that will do.
class Trainer {
 public:
  Trainer(std::vector<BattleHeroData*> heroes, std::function<bool()> isStrongEnough)
      : heroes(std::move(heroes)), isStrongEnough(std::move(isStrongEnough)) {}

  void Train(int levelCap) {
    // Without a cap, levels still stop helping where the growth table ends.
    const int topLevel = levelCap > 0 ? levelCap : Count(StaticTable<StaticCrystalStats>().hp);
    while (!isStrongEnough() && !TryGear()) {
      const int level = heroes.front()->level;
      if (level >= topLevel) return AddBonus();
      SetLevel(std::min(level + Random::Range(2, 4), topLevel));
    }
  }

 private:
  /// Leaves the heroes without gear if none is enough.
  bool TryGear() {
    const Rarity heroRarity = heroes.front()->rarity;
    for (Rarity rarity : {Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical}) {
      if (rarity < GetMinGearRarity(heroRarity) || rarity > GetMaxGearRarity(heroRarity)) continue;
      for (int level = 0; level <= GetMaxLevelGear(rarity); level += GearRarityData::kLevelsPerOpt) {
        for (BattleHeroData* hero : heroes) Equip(*hero, rarity, level);
        if (isStrongEnough()) return true;
      }
    }
    for (BattleHeroData* hero : heroes) hero->gears.clear();
    return false;
  }

  void Equip(BattleHeroData& hero, Rarity rarity, int level) {
    hero.gears = GetRandomGears(hero.sourceData()->attributeType, rarity);
    for (BattleGearData& gear : hero.gears) {
      BattleGearData& cached = cachedGears.try_emplace(gear.id, gear).first->second;
      cached.level = level;
      cached.ValidateOpts();
      gear = cached;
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
      for (BattleHeroData* hero : heroes) {
        hero->scalePower = 1 + kBonusStep * static_cast<float>(step);
        if (isStrongEnough()) return;
      }
    }
  }

  std::vector<BattleHeroData*> heroes;
  std::function<bool()> isStrongEnough;
  /// A kind of gear keeps the options that it was first drawn with.
  std::map<GearID, BattleGearData> cachedGears;
};

std::vector<FactionType> DrawFactions() {
  const float draw = Random::Value();
  const int count = draw <= 0.1f ? 1 : draw <= 0.4f ? 2 : 3;
  std::vector factions{FactionType::Human, FactionType::Nature, FactionType::Beast};
  if (count == 3) factions.insert(factions.end(), {FactionType::Dark, FactionType::Light});
  Random::Shuffle(factions);
  factions.resize(count);
  return factions;
}

Tier DrawTier(RandomTeamDifficulty difficulty) {
  if (difficulty == RandomTeamDifficulty::Hard) return Tier::SSR;
  const float chanceSsr = difficulty == RandomTeamDifficulty::Easy ? 0.2f : 0.4f;
  const float chanceSr = 0.5f;
  const float draw = Random::Value();
  return draw <= chanceSsr ? Tier::SSR : draw <= chanceSsr + chanceSr ? Tier::SR : Tier::R;
}

HeroPool PoolOfTier(Tier tier, const std::vector<FactionType>& factions) {
  HeroPool pool;
  for (FactionType faction : factions) Append(pool, AllHeroes().GetPoolHeroes(tier, faction));
  return pool;
}

/// The heroes that a player would plausibly own at that rarity.
HeroPool PoolOfRarity(Rarity rarity, const std::vector<FactionType>& factions) {
  HeroPool pool;
  if (rarity <= Rarity::LegendaryPlus) Append(pool, PoolOfTier(Tier::SR, factions));
  if (rarity >= Rarity::Elite) Append(pool, PoolOfTier(Tier::SSR, factions));
  return pool;
}

void FillUpWithSsr(HeroPool& pool, const std::vector<FactionType>& factions) {
  const int missing = TeamData::kSlotCount - Count(pool);
  if (missing <= 0) return;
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
  return Random::Pick(candidates.empty() ? everyone : candidates)->id;
}

TeamData DrawLineUp(const StartingPoint& start, RandomTeamDifficulty difficulty, bool isDuplicateHeroes) {
  const std::vector<FactionType> factions = DrawFactions();
  HeroPool pool = PoolOfRarity(start.rarity, factions);
  FillUpWithSsr(pool, factions);

  TeamData team;
  std::vector<HeroID> excluded;
  for (int slot = 0; slot < TeamData::kSlotCount; ++slot) {
    if (difficulty != RandomTeamDifficulty::ByLevel) pool = PoolOfTier(DrawTier(difficulty), factions);
    const HeroID id = PickForSlot(slot, pool, excluded);
    if (!isDuplicateHeroes) excluded.push_back(id);
    team.slots.push_back({slot, BattleHeroData(id, start.rarity, start.level)});
  }
  Random::Shuffle(team.slots);
  return team;
}

}  // namespace

int GetMinLevelByPower(float power, int heroes) { return StartFor(power, heroes).level; }

TeamData CreateRandomTeam(float power, RandomTeamDifficulty difficulty, bool isDuplicateHeroes, int levelCap) {
  TeamData team = DrawLineUp(StartFor(power, TeamData::kSlotCount), difficulty, isDuplicateHeroes);
  std::vector<BattleHeroData*> heroes;
  for (SlotData& slot : team.slots) heroes.push_back(&slot.battleData);
  Trainer(heroes, [&] { return team.GetBattlePower() >= power; }).Train(levelCap);
  DebugCustom::Log("[RandomTeam] TargetPower={0}, FinalPower={1}", power, team.GetBattlePower());
  return team;
}

BattleHeroData CreateRandomHero(float power, HeroID id, int levelCap) {
  const StartingPoint& start = StartFor(power, 1);
  if (!AllHeroes().GetData(id)) id = Random::Pick(PoolOfRarity(start.rarity, {FactionType::None}))->id;
  BattleHeroData hero(id, start.rarity, start.level);
  Trainer({&hero}, [&] { return hero.GetStats().GetCombatPower() >= power; }).Train(levelCap);
  DebugCustom::Log("[RandomHero] TargetPower={0}, FinalPower={1}", power, hero.GetStats().GetCombatPower());
  return hero;
}

}  // namespace qm::GameUtils
