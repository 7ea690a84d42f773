#pragma once

#include <vector>

#include "data/maze_conquest/relics/RelicData.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// A relic at a level, held or on offer.
struct RelicModelData {
  RelicID id = RelicID::None;
  int level = 0;
  FIELDS(id, level)
};

/// A relic that a developer battle hands its team A, as it is written in the scene.
struct EditorRelicData {
  int id = 0;
  int level = 0;
  FIELDS(id, level)

  RelicModelData ToRelicData() const { return {RelicID{id}, level}; }
};

/// The relics of one maze run. A relic that is picked again keeps its earlier records, and the highest counts.
struct RelicBattleData {
  OrderedMap<RelicID, std::vector<RelicModelData>> acquiredRelics;
  FIELDS(acquiredRelics)

  void AddRelic(const RelicModelData& data) { acquiredRelics[data.id].push_back(data); }
  // Both are 0 for a relic that is not held or has left the game.
  float GetValue(RelicID relicId) const;
  int GetLevel(RelicID relicId) const;
  /// How many of the four Rings of Power are held.
  int CountRings() const;

  std::vector<StatModifier> GetModifiers(const BaseUnit& unit) const;
  std::vector<StatModifier> GetModifiers(const BaseUnit& unit, RelicID relicId) const;

  /// Draws an offer from pool 1, 2 or 3. It holds no relic twice, and may be empty.
  std::vector<RelicModelData> RandomRelics(int pool) const;

 private:
  const RelicData* FindHeld(RelicID relicId) const;
  int GetHighestRecord(RelicID relicId) const;
  bool IsNewIn(int pool, const RelicData& relic) const;
  bool IsUpgradeToLevel2(const RelicData& relic) const;
  std::vector<RelicModelData> RandomRelicPool_1() const;
  std::vector<RelicModelData> RandomRelicPool_2() const;
  std::vector<RelicModelData> RandomRelicPool_3() const;
};

}  // namespace qm
