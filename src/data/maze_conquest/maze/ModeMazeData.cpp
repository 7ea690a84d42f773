#include "data/maze_conquest/maze/ModeMazeData.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(MazeBlockDetail_Temple)
REGISTER(ModeMazeData)

std::string MazeBlockDetail::GetName() const { return Localize(Name); }

std::string MazeBlockDetail::GetDescription() const {
  const auto rates = Mapped(values, [](float value) { return FormatArgument(GameUtils::ToStringRate(value)); });
  return FormatList(Localize(description), rates);
}

std::string MazeBlockDetail_Temple::GetDescription(int index) const {
  switch (index) {
    case 0: return Localize(formatDesc[0]);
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
  return detail ? detail->get() : nullptr;
}

const MazeFloorData* ModeMazeData::GetFloorData(int index) const { return ItemAt(floors, index); }

bool ModeMazeData::IsLastFloor(int index) const { return index >= Count(floors) - 1; }

}  // namespace qm
