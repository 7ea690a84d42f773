#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"

#include "data/GameData.h"
#include "engine/core/Lists.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(ModeLabyrinthData)

std::string LabyrinthBlockDetail::GetName() const { return Localize(Name); }

const ModeLabyrinthData& ModeLabyrinthData::Get() {
  return *StaticTable<StaticGameModeData>().GetModeData<ModeLabyrinthData>(GameMode::Labyrinth);
}

const LabyrinthFloorData* ModeLabyrinthData::GetFloorData(int index) const { return ItemAt(floors, index); }

const LabyrinthStageData* ModeLabyrinthData::GetStageData(int index) const { return ItemAt(stages, index); }

const LabyrinthBlockDetail* ModeLabyrinthData::GetBlockDetail(LabyrinthBlockType type) const {
  return FindBy(blocks, &LabyrinthBlockDetail::typeBlock, type);
}

}  // namespace qm
