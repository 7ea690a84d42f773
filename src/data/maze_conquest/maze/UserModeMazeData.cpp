/*
 * Carries a player's maze run from floor to floor. GenerateNewMaze fills the blocks of the current
 * floor, which are then opened, fought and completed by index, and NextFloor empties them for the
 * next layout. Teams and relic offers are made on demand and stored inside their block. Power,
 * items and relics carry over between floors until Reset, which RefreshNewDay calls when the cycle
 * index changes. Methods that change the run also raise isDataChanged.
 */
#include "data/maze_conquest/maze/UserModeMazeData.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/challenges/SeasonCalendar.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

constexpr SeasonCalendar kCycles(ModeMazeData::START_DATE, ModeMazeData::DURATION_DAY);
constexpr float kBossDamageShare = 0.5f;
constexpr float kPlainRelicChance = 0.6f;
constexpr int kAllRings = 4;

// The condition groups as (normal or lucky) ? 1 : 2, so normal monsters get pool 1 without a roll.
// Other types except the boss get it with a chance of 0.6, and pool 2 otherwise.
int DrawRelicPool(MazeBlockType type) {
  if (type == MazeBlockType::Boss) return 3;
  return type == MazeBlockType::NormalMonsters || Random::Chance(kPlainRelicChance) ? 1 : 2;
}

}  // namespace

REGISTER_SAVE_PART(UserModeMazeData, 140, "maze", "key_user_maze", "load_maze_error", Localizable("Maze"))

void UserModeMazeData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  const int todayIndex = kCycles.IndexAt(TimeManager::GetTimeNow());
  DebugCustom::Log("[Maze] DateIndex={0} | TodayIndex={1}", dateIndex, todayIndex);
  if (todayIndex == dateIndex) return;
  Reset();
  // Reset leaves dateIndex alone, so it is stored here; without this line each refresh in the
  // cycle would wipe the run again.
  dateIndex = todayIndex;
}

void UserModeMazeData::Reset() {
  DebugCustom::Log("Reset Maze");
  monsterKills = 0;
  isRewarded = false;
  power = 0;
  floorIndex = 0;
  blocks.clear();
  items.clear();
  relics.reset();
  isDataChanged = true;

  HeroRoster::RemoveRecruitHeroes(GameMode::Maze);
  for (const auto& hero : HeroRoster::GetAcquiredHeroes()) {
    hero->hp.erase(GameMode::Maze);
    hero->energy.erase(GameMode::Maze);
  }
  HeroRoster::MarkDataChanged();
}

DateTime UserModeMazeData::GetDayStart() { return kCycles.StartAt(TimeManager::GetTimeNow()); }

DateTime UserModeMazeData::GetDayEnd() { return kCycles.EndAt(TimeManager::GetTimeNow()); }

const MazeFloorData* UserModeMazeData::GetFloorData() const { return ModeMazeData::Get().GetFloorData(floorIndex); }

void UserModeMazeData::GenerateNewMaze() {
  const MazeFloorData* floor = GetFloorData();
  if (!floor) return;
  blocks = floor->GenerateMaze().value_or(blocks);
  isDataChanged = true;
}

// A rewarded floor is done once its chest is open, any other once enough monster blocks are
// completed. With floor->monsters at 5, four completed blocks give false and a fifth gives true.
bool UserModeMazeData::IsCompleteFloor() const {
  const MazeFloorData* floor = GetFloorData();
  if (!floor) return false;
  if (floor->type == MazeFloorType::Rewarded) return isRewarded;
  const int cleared = CountIf(blocks, [](const auto& entry) {
    return entry.second.isMonster() && entry.second.state == MazeBlockState::Completed;
  });
  return cleared >= floor->monsters;
}

void UserModeMazeData::OpenChest() {
  isRewarded = true;
  isDataChanged = true;
  if (ModeMazeData::Get().IsLastFloor(floorIndex)) CompleteMaze();
}

// The chest flag and the blocks belong to one floor and are cleared, while power, items and relics
// stay. GenerateNewMaze has to follow, as the new floor starts without blocks. On the last floor
// nothing changes.
void UserModeMazeData::NextFloor() {
  if (ModeMazeData::Get().IsLastFloor(floorIndex)) return;
  ++floorIndex;
  isRewarded = false;
  blocks.clear();
  isDataChanged = true;
  DebugCustom::Log("NextFloor={0}", floorIndex);
}

void UserModeMazeData::CompleteMaze() {
  ++completedTimes;
  if (relics && relics->CountRings() == kAllRings) {
    ++fullRings;
    DebugCustom::Log("FullRings={0}", fullRings);
  }
  isDataChanged = true;
  DebugCustom::Log("CompleteMaze={0}", completedTimes);
}

// Sets Revealed whatever the state was, so a caller that must not reopen a completed block checks
// first, as RevealAllMonsters does.
void UserModeMazeData::OpenBlock(int index) {
  MazeBlockData* block = GetBlockData(index);
  if (!block) return;
  block->state = MazeBlockState::Revealed;
  isDataChanged = true;
}

void UserModeMazeData::CompleteBlock(int index) {
  MazeBlockData* block = GetBlockData(index);
  if (!block) return;
  block->state = MazeBlockState::Completed;
  block->assistHeroes.clear();
  isDataChanged = true;
}

MazeMonsterData* UserModeMazeData::GetMonsterData(int index) {
  MazeBlockData* block = GetBlockData(index);
  return block && block->monsters ? &*block->monsters : nullptr;
}

MazeMonsterData* UserModeMazeData::GenerateMonsterData(int index) {
  isDataChanged = true;
  // An existing team is returned as it stands, with its lost hp and its freeze, rather than drawn
  // anew.
  if (MazeMonsterData* existing = GetMonsterData(index)) return existing;
  // Taken once per run, so later floors scale from the same base even if the player's heroes grow
  // in between. Reset puts it back to 0, which means not yet taken.
  if (power <= 0) power = static_cast<float>(HeroRoster::GetHighestDualTeamPower());
  MazeBlockData* block = GetBlockData(index);
  const MazeFloorData* floor = GetFloorData();
  if (!block || !floor) return nullptr;

  const MazeBlockDetail* kind = ModeMazeData::Get().GetBlockDetail(block->type);
  // A floor factor of 1.2, a block factor of 1.5 and a power of 10000 give a team of 18000. A type
  // without details counts as factor 1.
  const float teamPower = floor->powerNormalMonsters * (kind ? kind->specialMonsterPower : 1) * power;
  const auto difficulty =
      block->type == MazeBlockType::Boss ? RandomTeamDifficulty::Hard : RandomTeamDifficulty::ByLevel;
  const TeamData team = GameUtils::CreateRandomTeam(teamPower, difficulty, /*isDuplicateHeroes=*/true);
  block->monsters = {.index = index, .type = block->type, .heroes = LineUpOf(team)};
  return &*block->monsters;
}

void UserModeMazeData::Freeze(int index) {
  MazeMonsterData* team = GetMonsterData(index);
  if (!team) return;
  team->isFreeze = true;
  isDataChanged = true;
}

void UserModeMazeData::HealBlock(int index, float healMaxHp) {
  MazeMonsterData* team = GetMonsterData(index);
  if (!team) return;
  // Hp is a share of the maximum, so 0.9 healed by 0.25 stops at 1. Fallen units in the team are
  // raised too.
  for (auto& [slot, unit] : team->heroes) unit.hpRemaining = std::min(unit.hpRemaining + healMaxHp, 1.0f);
  isDataChanged = true;
}

void UserModeMazeData::DamageToBlock(int index, float damageMaxHp) {
  MazeMonsterData* team = GetMonsterData(index);
  if (!team) return;
  if (team->type == MazeBlockType::Boss) damageMaxHp *= kBossDamageShare;
  // Stopping at 0 keeps excess damage from eating into a later heal. A hit of 0.3 takes 0.15 from
  // a boss, so a unit at 0.1 ends at 0.
  for (auto& [slot, unit] : team->heroes) unit.hpRemaining = std::max(unit.hpRemaining - damageMaxHp, 0.0f);
  isDataChanged = true;
  if (AnyOf(team->heroes, [](const auto& entry) { return entry.second.hpRemaining > 0; })) return;
  CompleteBlock(index);
  // The team pointer still holds here, because CompleteBlock changes the block's state and
  // assistHeroes but not its monsters.
  KillMonsters(team->type);
}

void UserModeMazeData::RevealAllMonsters() {
  for (const auto& [index, block] : blocks) {
    if (block.isMonster() && block.state == MazeBlockState::Unrevealed) OpenBlock(index);
  }
}

void UserModeMazeData::KillMonsters(MazeBlockType type) {
  ++monsterKills;
  ++eliminated[type];
  isDataChanged = true;
}

void UserModeMazeData::StoreItem(MazeBlockType type) {
  items.push_back(type);
  isDataChanged = true;
}

void UserModeMazeData::RemoveStorageItem(int index) {
  if (!HasIndex(items, index)) return;
  items.erase(items.begin() + index);
  isDataChanged = true;
}

void UserModeMazeData::GenerateRelics(int index) {
  MazeBlockData* block = GetBlockData(index);
  if (!block) return;
  // RandomRelics looks at the relics already held, so the first offer of a run needs an empty
  // collection to ask.
  if (!relics) relics.emplace();
  block->relics = relics->RandomRelics(DrawRelicPool(block->type));
  isDataChanged = true;
}

void UserModeMazeData::PickRelic(int blockIndex, const RelicModelData& relic) {
  MazeBlockData* block = GetBlockData(blockIndex);
  if (!block || !relics) return;
  relics->AddRelic(relic);
  block->isPickedRelic = true;
  isDataChanged = true;
  DebugCustom::Log("CurRelics={0}", ToJson(*relics).Dump());
}

std::vector<int> UserModeMazeData::GetAroundBlocks(int index, bool isAllDirection) {
  constexpr int kColumns = ModeMazeData::kColumns;
  constexpr int kRows = ModeMazeData::TOTAL_BLOCKS / kColumns;
  constexpr std::pair<int, int> kSteps[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
  std::vector<int> around;
  for (const auto& [down, right] : kSteps) {
    const int row = index / kColumns + down;
    const int column = index % kColumns + right;
    // Row and column are tested apart because a plain index would wrap round the edge. If there
    // were 5 columns, block 9 would be row 1, column 4; a step right gives column 5 and is dropped
    // instead of becoming block 10.
    const bool isOnGrid = row >= 0 && row < kRows && column >= 0 && column < kColumns;
    if (isOnGrid && (isAllDirection || down == 0 || right == 0)) around.push_back(row * kColumns + column);
  }
  return around;
}

bool UserModeMazeData::HasPathTo(int index) const {
  return AnyOf(GetAroundBlocks(index, false), [this](int neighbour) {
    const MazeBlockData* block = blocks.Find(neighbour);
    return block && block->isPath();
  });
}

std::vector<int> UserModeMazeData::GetReadyBlocks() const {
  std::vector<int> ready;
  for (const auto& [index, block] : blocks) {
    if (!block.isPath()) continue;
    for (int neighbour : GetAroundBlocks(index, false)) {
      if (IsInState(neighbour, MazeBlockState::Unrevealed)) AddUnique(ready, neighbour);
    }
  }
  return ready;
}

std::vector<int> UserModeMazeData::GetForbiddenBlockAroundMonster(bool isAllDirection) const {
  std::vector<int> forbidden;
  for (int index : GetRevealedMonsters()) {
    const std::optional<MazeMonsterData>& team = blocks.at(index).monsters;
    // Reach is judged by straight neighbours alone, even when the barred blocks include the
    // diagonals.
    if (!team || team->isFreeze || !HasPathTo(index)) continue;
    for (int neighbour : GetAroundBlocks(index, isAllDirection)) {
      if (!IsInState(neighbour, MazeBlockState::Revealed)) AddUnique(forbidden, neighbour);
    }
  }
  return forbidden;
}

std::vector<int> UserModeMazeData::GetRevealedMonsters() const {
  std::vector<int> monsters;
  for (const auto& [index, block] : blocks) {
    if (block.isMonster() && block.state == MazeBlockState::Revealed) monsters.push_back(index);
  }
  return monsters;
}

// An index without a block is in no state, so this is false for it whichever state is asked.
bool UserModeMazeData::IsInState(int index, MazeBlockState state) const {
  const MazeBlockData* block = blocks.Find(index);
  return block && block->state == state;
}

}  // namespace qm
