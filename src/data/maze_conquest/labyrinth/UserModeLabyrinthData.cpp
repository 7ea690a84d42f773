/*
 * Moves a player through the labyrinth and supplies the enemy teams met there. The saved indices
 * select records in ModeLabyrinthData, while the stages map holds what was generated for the
 * current floor. Methods that alter saved fields also set isDataChanged, and those that stop early
 * at a bound or on a failed generation leave both alone.
 */
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"

namespace qm {

REGISTER_SAVE_PART(UserModeLabyrinthData, 170, "labyrinth", "key_user_labyrinth", "load_labyrinth_error",
                   Localizable("Labyrinth"))

const LabyrinthFloorData* UserModeLabyrinthData::GetFloorData() const {
  return ModeLabyrinthData::Get().GetFloorData(floorIndex);
}

// Counts stages in the order the map yields them, not by their keys. With stages 3 and 7, it tries
// block 0 of stage 3, then block 1 of stage 7. The place advances even when a stage is too short.
const LabyrinthBlockData* UserModeLabyrinthData::GetBlockData() const {
  int place = 0;
  for (const auto& [index, stage] : stages) {
    if (const LabyrinthBlockData* block = ItemAt(stage.blocks, place++)) return block;
  }
  return nullptr;
}

std::optional<LabyrinthMonsterData> UserModeLabyrinthData::GetMonsterData(int index) const {
  const LabyrinthStageData* stage = GetStageData(index);
  return stage && !stage->blocks.empty() ? stage->blocks.front().monsters : std::nullopt;
}

void UserModeLabyrinthData::GenerateNewLabyrinth() {
  const LabyrinthFloorData* floor = GetFloorData();
  std::optional<LabyrinthStages> generated = floor ? floor->GenerateLabyrinth() : std::nullopt;
  // Returns before anything is touched, so a missing floor record or a failed generation costs the
  // player nothing.
  if (!generated) return;
  stages = std::move(*generated);
  isDataChanged = true;
}

std::optional<LabyrinthMonsterData> UserModeLabyrinthData::GenerateMonsterData(int index) {
  if (auto existing = GetMonsterData(index)) return existing;
  // The reference power is taken from the roster once and then kept in the save, so later teams do
  // not grow with the player's heroes while it stays positive.
  if (power <= 0) power = static_cast<float>(HeroRoster::GetHighestDualTeamPower());
  isDataChanged = true;
  const LabyrinthFloorData* floor = GetFloorData();
  // The template comes from the current stageIndex; the index parameter selects the existing team
  // above and labels the new one.
  const LabyrinthStageData* stage = ModeLabyrinthData::Get().GetStageData(stageIndex);
  if (!floor || !stage) return std::nullopt;

  std::optional<LabyrinthMonsterData> made;
  for (const LabyrinthBlockData& block : stage->blocks) {
    const LabyrinthBlockDetail* kind = ModeLabyrinthData::Get().GetBlockDetail(block.type);
    // The factors multiply: a floor at 1.5, a block kind at 2 and a reference power of 1000 ask
    // for a team of 3000. A kind without a detail record counts as 1.
    const float teamPower = floor->powerNormalEnemies * (kind ? kind->specialEnemyPower : 1) * power;
    const auto difficulty =
        block.type == LabyrinthBlockType::Boss ? RandomTeamDifficulty::Hard : RandomTeamDifficulty::ByLevel;
    const TeamData team = GameUtils::CreateRandomTeam(teamPower, difficulty, /*isDuplicateHeroes=*/true);
    made = LabyrinthMonsterData{.index = index, .type = block.type, .heroes = LineUpOf(team)};
  }
  return made;
}

void UserModeLabyrinthData::NextFloor() {
  // Stops on the last floor: with three floors, index 2 stays. An empty table gives a bound of -1,
  // so index 0 stays as well.
  if (floorIndex >= Count(ModeLabyrinthData::Get().floors) - 1) return;
  ++floorIndex;
  DebugCustom::Log("NextFloor={0}", floorIndex);
  // The stages belong to the floor just left; until a new generation succeeds, lookups in them
  // find nothing.
  stages.clear();
  isDataChanged = true;
}

void UserModeLabyrinthData::NextStage() {
  if (stageIndex >= Count(ModeLabyrinthData::Get().stages) - 1) return;
  ++stageIndex;
  DebugCustom::Log("NextStage={0}", stageIndex);
  isDataChanged = true;
}

}  // namespace qm
