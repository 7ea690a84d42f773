/*
 * Serves the maze's static settings: block kinds, floors, goblins and the scale of monster
 * rewards. Lookups by type or index yield null for an unknown entry, and GetBlockValue turns that
 * into 0, so callers can use its result directly. GetRateRewards spreads one run's reference
 * rewards over the floors in proportion to the strength of their monsters.
 */
#include "data/maze_conquest/maze/ModeMazeData.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(MazeBlockDetail_Temple)
REGISTER(ModeMazeData)

std::string MazeBlockDetail::GetName() const { return Localize(Name); }

std::string MazeBlockDetail::GetDescription() const {
  constexpr int kMostValuesShown = 3;
  // With no values or more than three, the text is returned as it stands, without filling in any
  // placeholders.
  if (values.empty() || Count(values) > kMostValuesShown) return Localize(description);
  const auto rates = Mapped(values, [](float value) { return FormatArgument(GameUtils::ToStringRate(value)); });
  return FormatList(Localize(description), rates);
}

std::string MazeBlockDetail_Temple::GetDescription(int index) const {
  switch (index) {
    case 0: return Localize(formatDesc[0]);
    // The positions match those MazeTemple reads: value 0 is the healing share and value 1 the
    // energy. at() throws if the Temple has fewer values.
    case 1: return Localize(formatDesc[1], GameUtils::ToStringRate(values.at(0)));
    case 2: return Localize(formatDesc[2], TruncateToInt(values.at(1)));
    default: return {};
  }
}

const ModeMazeData& ModeMazeData::Get() {
  return *StaticTable<StaticGameModeData>().GetModeData<ModeMazeData>(GameMode::Maze);
}

const MazeBlockDetail* ModeMazeData::GetBlockDetail(MazeBlockType type) const {
  const auto* detail = FindBy(blocks, &MazeBlockDetail::type, type);
  // The table holds shared pointers, so a hit is a pointer to one of them and has to be unwrapped;
  // the table keeps ownership.
  return detail ? detail->get() : nullptr;
}

float ModeMazeData::GetBlockValue(MazeBlockType type, int position) const {
  const MazeBlockDetail* detail = GetBlockDetail(type);
  const float* value = detail ? ItemAt(detail->values, position) : nullptr;
  return value ? *value : 0;
}

const MazeFloorData* ModeMazeData::GetFloorData(int index) const { return ItemAt(floors, index); }

// An index past the end also counts as last, and so does index 0 of an empty table.
bool ModeMazeData::IsLastFloor(int index) const { return index >= Count(floors) - 1; }

float ModeMazeData::GetRateRewards(MazeBlockType blockType, int floorIndex) const {
  constexpr float kUnitsOnAFloor = 8;
  const MazeFloorData* floor = GetFloorData(floorIndex);
  // An unknown or Rewarded floor has no share of its own and gets the neutral factor 1.
  if (!floor || floor->type == MazeFloorType::Rewarded || floors.empty()) return 1;
  const auto relativePower = [this](const MazeFloorData& other) {
    return other.powerNormalMonsters / floors.front().powerNormalMonsters;
  };
  float powerOfRun = 0;
  for (const MazeFloorData& other : floors) {
    if (other.type != MazeFloorType::Rewarded) powerOfRun += relativePower(other);
  }
  // With monster floors of power 1 and 2, the run sums to 3, so a normal monster pays 1/24 on the
  // first and 2/24 on the second. Eight units on each add up to 8/24 + 16/24 = 1. The first
  // floor's power is a divisor and must not be 0.
  const float rate = relativePower(*floor) / (powerOfRun * kUnitsOnAFloor);
  if (blockType == MazeBlockType::NormalMonsters) return rate;
  return blockType == MazeBlockType::Boss ? 4 * rate : 2 * rate;
}

}  // namespace qm
