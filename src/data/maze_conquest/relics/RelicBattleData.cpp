/*
 * Holds the relics picked in a run, works out what they are worth, and draws new offers. A record
 * counts through FindHeld, which needs a level above 0 and a row in the static table, so values,
 * levels and modifiers all start there. RandomRelics chooses one of three pool methods; each
 * states which relics are eligible, judged by the held levels, and leaves the drawing to Fill.
 */
#include "data/maze_conquest/relics/RelicBattleData.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

using Offer = std::vector<RelicModelData>;

/// Adds random relics that are `eligible`, at `level`, until the offer has `size` entries or none are left.
template <class Predicate>
void Fill(Offer& offer, int size, int level, Predicate eligible) {
  // The offer is not searched for relics it already has, so successive calls for one offer need
  // conditions that cannot both hold for the same relic.
  auto candidates =
      Filtered(StaticTable<StaticRelicData>().inventory, [&](const auto& relic) { return eligible(*relic); });
  Random::Shuffle(candidates);
  for (const auto& relic : candidates) {
    if (Count(offer) < size) offer.push_back({relic->id, level});
  }
  // Mixes the batches, or those of an earlier call would come first.
  Random::Shuffle(offer);
}

}  // namespace

float RelicBattleData::GetValue(RelicID relicId) const {
  const RelicData* relic = FindHeld(relicId);
  if (!relic) return 0;
  float best = 0;
  for (const RelicModelData& record : acquiredRelics.at(relicId)) {
    // A record of a level that the relic does not have spoils the whole answer, as the table no longer matches.
    if (!HasIndex(relic->values, record.level - 1)) {
      DebugCustom::LogError("[Relic] GetValue=level {0} of {1} is outside its values", record.level, relicId);
      return 0;
    }
    // The best value wins, not that of the highest level: with values 0.1, 0.3, 0.2 and records 2
    // and 3 the answer is 0.3.
    best = std::max(best, relic->values[record.level - 1]);
  }
  return best;
}

int RelicBattleData::GetLevel(RelicID relicId) const {
  const RelicData* relic = FindHeld(relicId);
  // A record of 1 for a relic with values 0, 0.2, 0.3 is lifted to level 2, its lowest real one.
  return relic ? std::clamp(GetHighestRecord(relicId), relic->GetMinLevel(), relic->GetMaxLevel()) : 0;
}

int RelicBattleData::CountRings() const {
  constexpr RelicID kRings[] = {RelicID::RingOfPower_1, RelicID::RingOfPower_2, RelicID::RingOfPower_3,
                                RelicID::RingOfPower_4};
  return CountIf(kRings, [this](RelicID ring) { return GetValue(ring) > 0; });
}

std::vector<StatModifier> RelicBattleData::GetModifiers(const BaseUnit& unit) const {
  std::vector<StatModifier> modifiers;
  for (const auto& [relicId, records] : acquiredRelics) Append(modifiers, GetModifiers(unit, relicId));
  return modifiers;
}

std::vector<StatModifier> RelicBattleData::GetModifiers(const BaseUnit& unit, RelicID relicId) const {
  const RelicData* relic = FindHeld(relicId);
  return relic ? relic->GetModifiers(unit, GetHighestRecord(relicId)) : std::vector<StatModifier>();
}

Offer RelicBattleData::RandomRelics(int pool) const {
  Offer offer;
  switch (pool) {
    case 1: offer = RandomRelicPool_1(); break;
    case 2: offer = RandomRelicPool_2(); break;
    case 3: offer = RandomRelicPool_3(); break;
    default: break;
  }
  DebugCustom::Log("[RandomRelic] Pool={0}, data={1}", pool, ToJson(offer).Dump());
  return offer;
}

const RelicData* RelicBattleData::FindHeld(RelicID relicId) const {
  return GetHighestRecord(relicId) > 0 ? StaticTable<StaticRelicData>().GetData(relicId) : nullptr;
}

int RelicBattleData::GetHighestRecord(RelicID relicId) const {
  int highest = 0;
  if (const auto* records = acquiredRelics.Find(relicId)) {
    for (const RelicModelData& record : *records) highest = std::max(highest, record.level);
  }
  return highest;
}

bool RelicBattleData::IsNewIn(int pool, const RelicData& relic) const {
  return relic.pool == pool && GetLevel(relic.id) == 0;
}

bool RelicBattleData::IsUpgradeToLevel2(const RelicData& relic) const {
  return relic.pool == 1 && GetLevel(relic.id) == 1 && relic.GetMaxLevel() > 1;
}

Offer RelicBattleData::RandomRelicPool_1() const {
  constexpr int kSize = 3;
  Offer offer;
  Fill(offer, kSize, 1, [this](const RelicData& relic) { return IsNewIn(1, relic) || IsUpgradeToLevel2(relic); });
  // GetLevel is 0 for a new relic and 1 for an upgrade, so the offered levels come out as 1 and 2.
  for (RelicModelData& relic : offer) relic.level += GetLevel(relic.id);
  return offer;
}

Offer RelicBattleData::RandomRelicPool_2() const {
  constexpr int kSize = 15;
  Offer offer;
  Fill(offer, kSize, 2, [this](const RelicData& relic) { return IsNewIn(2, relic) || IsUpgradeToLevel2(relic); });
  // Fills only the room left over: if the first call found 9 relics, up to 6 unheld ones from pool
  // 1 join at level 2.
  Fill(offer, kSize, 2, [this](const RelicData& relic) { return IsNewIn(1, relic) && relic.GetMaxLevel() > 1; });
  return offer;
}

Offer RelicBattleData::RandomRelicPool_3() const {
  constexpr int kSize = 10;
  const auto canRise = [this](int pool, const RelicData& relic) {
    // Level 0 passes as well, so a relic that is not held can be offered straight at level 3.
    return relic.pool == pool && GetLevel(relic.id) <= 2 && relic.GetMaxLevel() > 2;
  };
  Offer offer;
  Fill(offer, kSize, 3, [&](const RelicData& relic) { return IsNewIn(3, relic) || canRise(2, relic); });
  Fill(offer, kSize, 3, [&](const RelicData& relic) { return canRise(1, relic); });
  return offer;
}

}  // namespace qm
