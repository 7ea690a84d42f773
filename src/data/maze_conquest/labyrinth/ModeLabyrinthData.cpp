/*
 * Looks up the labyrinth's static tables and counts the kinds of block in a floor's layout. A
 * generation goes from the floor's screen template to the flat list of its block types, and from
 * there into counters kept on the floor record itself. Those counters are mutable, so a const call
 * overwrites them, and they describe the latest count rather than the table's own data.
 */
#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"

#include "data/GameData.h"
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(ModeLabyrinthData)

std::vector<LabyrinthBlockType> LabyrinthPattern::GetBlockTypes() const {
  std::vector<LabyrinthBlockType> types;
  for (const LabyrinthPatternFloor& floor : floors) {
    for (const LabyrinthPatternStage& stage : floor.stages) {
      for (const LabyrinthBlockType type : stage.blocks) {
        // Empty places are dropped, so a position in the result does not tell the place in the
        // pattern: Shop, None, Heal gives Shop, Heal. Repeated types are kept, since the list is
        // meant for counting.
        if (type != LabyrinthBlockType::None) types.push_back(type);
      }
    }
  }
  return types;
}

std::optional<LabyrinthStages> LabyrinthFloorData::GenerateLabyrinth() const {
  // An unset template and a template without a layout both end up as null, and so share the error
  // below.
  const auto* layout = labyrinthController ? labyrinthController.Prototype().Get<const LabyrinthLayout>() : nullptr;
  if (!layout) {
    DebugCustom::LogError("[Labyrinth] The floor {0} has no layout.", floorIndex);
    return std::nullopt;
  }
  const std::vector<LabyrinthBlockType> types = layout->GetListBlockLabyrinthType();
  DebugCustom::Log("listTypeBlocks ={0}", Count(types));
  CountBlocks(types);
  DebugCustom::Log("normalEnemies ={0}", normalEnemies);
  DebugCustom::Log("recruits ={0}", recruits);
  // An empty labyrinth is a success and differs from nullopt:
  // UserModeLabyrinthData::GenerateNewLabyrinth replaces its stages with the former and keeps them
  // on the latter.
  if (normalEnemies == 0) return LabyrinthStages{};
  // Stages are not laid out from the pattern yet, so no labyrinth is built.
  DebugCustom::LogWarning("[Labyrinth] The floor {0} has no stages to lay its blocks on.", floorIndex);
  return std::nullopt;
}

void LabyrinthFloorData::ResetBlock() const {
  boss = normalEnemies = eliteEnemies = shops = recruits = heals = revivals = 0;
}

// Resets before counting, so a repeated call replaces the counts instead of adding to them.
// NormalEnemy, NormalEnemy, Shop gives normalEnemies 2, shops 1 and 0 for the rest, however often
// it runs.
void LabyrinthFloorData::CountBlocks(const std::vector<LabyrinthBlockType>& types) const {
  ResetBlock();
  for (const LabyrinthBlockType type : types) {
    switch (type) {
      case LabyrinthBlockType::NormalEnemy: ++normalEnemies; break;
      case LabyrinthBlockType::EliteEnemy: ++eliteEnemies; break;
      case LabyrinthBlockType::Boss: ++boss; break;
      case LabyrinthBlockType::Recruit: ++recruits; break;
      case LabyrinthBlockType::Shop: ++shops; break;
      case LabyrinthBlockType::Revival: ++revivals; break;
      case LabyrinthBlockType::Heal: ++heals; break;
      default: break;
    }
  }
}

std::string LabyrinthBlockDetail::GetName() const { return Localize(Name); }

// The entry is dereferenced without a null test, so the static table must hold this mode's data
// before the first call.
const ModeLabyrinthData& ModeLabyrinthData::Get() {
  return *StaticTable<StaticGameModeData>().GetModeData<ModeLabyrinthData>(GameMode::Labyrinth);
}

const LabyrinthFloorData* ModeLabyrinthData::GetFloorData(int index) const { return ItemAt(floors, index); }

const LabyrinthStageData* ModeLabyrinthData::GetStageData(int index) const { return ItemAt(stages, index); }

const LabyrinthPattern* ModeLabyrinthData::GetPattern(int index) const { return ItemAt(patterns, index); }

const LabyrinthBlockDetail* ModeLabyrinthData::GetBlockDetail(LabyrinthBlockType type) const {
  return FindBy(blocks, &LabyrinthBlockDetail::typeBlock, type);
}

}  // namespace qm
