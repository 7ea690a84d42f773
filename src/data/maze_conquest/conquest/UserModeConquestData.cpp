/*
 * Keeps the player's progress through a conquest cycle: the chosen level, the opened stages with
 * their missions and enemies, and the chests claimed. Choosing a level starts a clean run, stages
 * are then added one by one, and stars are counted from their completed missions. Stage and
 * mission records hold no link to their owner, so they reach the save part through a helper to
 * read the level and to mark it changed. A new cycle clears the run but leaves lifetime records in
 * place.
 */
#include "data/maze_conquest/conquest/UserModeConquestData.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/challenges/SeasonCalendar.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

// Index, start and end of a cycle all come from this one calendar, so they agree with each other.
constexpr SeasonCalendar kCycles(ModeConquestData::START_DATE, ModeConquestData::DURATION_DAY);
/// Above this level the first two chapters no longer field weaker tiers of hero.
constexpr int kLastGentleLevel = 8;

UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

// Null while the level is 0 or has no row in the table; callers must test it.
const ConquestLevelData* ChosenLevel() { return ModeConquestData::Get().GetLevelData(Conquest().level); }

// The last chapter is tested first, so it is Hard at every level. Level 8 gives Easy, Normal,
// Hard; level 9 gives ByLevel, ByLevel, Hard.
RandomTeamDifficulty DifficultyOf(int chapter, int level) {
  if (chapter == ModeConquestData::TOTAL_CHAPTERS - 1) return RandomTeamDifficulty::Hard;
  if (level > kLastGentleLevel) return RandomTeamDifficulty::ByLevel;
  return chapter == 0 ? RandomTeamDifficulty::Easy : RandomTeamDifficulty::Normal;
}

}  // namespace

void ConquestMissionState::SetComplete() {
  completed = true;
  Conquest().isDataChanged = true;
}

bool ConquestStageProgression::isStageBoss() const { return index == ModeConquestData::STAGE_INDEX_BOSS; }

// One star for each completed mission, whichever place it has.
int ConquestStageProgression::GetStars() const { return CountIf(missions, &ConquestMissionState::completed); }

// Before a level is chosen there is nothing to pay, so the list is empty.
std::vector<RewardData> ConquestStageProgression::GetRewards(int stars) const {
  return ChosenLevel() ? ChosenLevel()->GetStageRewards(index, stars) : std::vector<RewardData>();
}

int ConquestStageProgression::GetBossLevel() const { return ChosenLevel() ? ChosenLevel()->levelBoss : 1; }

// A mission's place equals its pool number. `RefreshMission` relies on this when it passes the
// place as the pool.
void ConquestStageProgression::CreateMissions() {
  missions.clear();
  for (int pool = 0; pool < ModeConquestData::kMissionsPerStage; ++pool) {
    // An empty pool must not leave the stage a star short.
    const ConquestMissionData* mission = ModeConquestData::Get().RandomMission(pool, isStageBoss());
    missions.push_back({.id = mission ? mission->id : ConquestMissionID::VICTORY});
  }
  Conquest().isDataChanged = true;
}

void ConquestStageProgression::CreateTeam(int level) {
  const ConquestLevelData* levelData = ModeConquestData::Get().GetLevelData(level);
  if (!levelData) return;
  const int chapter = index / ModeConquestData::STAGE_PER_CHAPTERS;
  // A level power of 1000 at index 7 falls in chapter 1 and gives 1000 × 0.85 = 850.
  const float power = levelData->power * ModeConquestData::CHAPTER_POWER_SCALE.at(chapter);
  heroes = LineUpOf(GameUtils::CreateRandomTeam(power, DifficultyOf(chapter, level), /*isDuplicateHeroes=*/false));
  Conquest().isDataChanged = true;
}

// Rebuilds only what is entirely empty; a list with some entries is left as it is.
void ConquestStageProgression::Validate() {
  if (heroes.empty()) {
    DebugCustom::Log("Validate-Heroes");
    CreateTeam(Conquest().level);
  }
  if (missions.empty()) {
    DebugCustom::Log("Validate-Missions");
    CreateMissions();
  }
}

bool ConquestStageProgression::RefreshMission(int missionIndex) {
  if (missionIndex <= 0 || !HasIndex(missions, missionIndex)) return false;
  DebugCustom::Log("RefreshMission={0}", missionIndex);
  // A reference into the stored mission, so the assignment below changes the save. Its present
  // value is passed to the draw to keep the same mission from coming back.
  ConquestMissionID& id = missions[missionIndex].id;
  const ConquestMissionData* drawn = ModeConquestData::Get().RandomMission(missionIndex, isStageBoss(), id);
  if (!drawn) return false;
  id = drawn->id;
  Conquest().isDataChanged = true;
  return true;
}

REGISTER_SAVE_PART(UserModeConquestData, 150, "conquest", "key_user_conquest", "load_conquest_error",
                   Localizable("Conquest"))

void UserModeConquestData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  const int todayIndex = kCycles.IndexAt(TimeManager::GetTimeNow());
  DebugCustom::Log("[Conquest] DateIndex={0} | TodayIndex={1}", dateIndex, todayIndex);
  // A cycle spans several days, so a new day inside it keeps the run.
  if (todayIndex == dateIndex) return;
  // `Reset` leaves `dateIndex` alone, so the new index is stored separately; otherwise each later
  // refresh would wipe the run again.
  Reset();
  dateIndex = todayIndex;
}

void UserModeConquestData::Reset() {
  DebugCustom::Log("Reset Conquest");
  dailyAds = 0;
  level = 0;
  stageIndex = 0;
  stages.clear();
  claimedChests.clear();
  isDataChanged = true;
}

DateTime UserModeConquestData::GetDayStart() { return kCycles.StartAt(TimeManager::GetTimeNow()); }

DateTime UserModeConquestData::GetDayEnd() { return kCycles.EndAt(TimeManager::GetTimeNow()); }

// The level must be set after the reset, which puts it back to 0. Choosing a level also drops the
// opened stages, claimed chests and ad count.
void UserModeConquestData::SelectLevel(int chosenLevel) {
  Reset();
  level = chosenLevel;
}

ConquestStageProgression* UserModeConquestData::GetStageProgression(int index) {
  return FindBy(stages, &ConquestStageProgression::index, index);
}

// Does not look for an existing record of the same index. A second one would be stored too, and
// its stars counted twice.
void UserModeConquestData::AddStage(ConquestStageProgression record) {
  stages.push_back(std::move(record));
  isDataChanged = true;
}

void UserModeConquestData::NextStage() {
  ++stageIndex;
  DebugCustom::Log("NextStageIndex={0}", stageIndex);
  isDataChanged = true;
}

// Each win is counted, but the highest level only rises: winning level 2 after level 5 leaves it
// at 5.
void UserModeConquestData::WinLevel() {
  DebugCustom::Log("WinLevel={0}", level);
  ++completedTimes;
  if (levelHighest < level) {
    levelHighest = level;
    DebugCustom::Log("LevelHighest={0}", levelHighest);
  }
  isDataChanged = true;
}

// Counts for the level now chosen, so it has to run before a reset or another choice. The next
// level's unlock check reads this count.
void UserModeConquestData::ClearanceLevel() {
  ++levelClearances[level];
  isDataChanged = true;
  DebugCustom::Log("[Conquest] WinLevel={0}, Clearances={1}", level, GetNumberClearances(level));
}

// Compares the levels, not how often they were cleared: four clearances of level 1 and one of
// level 3 give 3. Without clearances the result is 0.
int UserModeConquestData::GetHighestLevelClearances() const {
  int highest = 0;
  for (const auto& [clearedLevel, times] : levelClearances) highest = std::max(highest, clearedLevel);
  return highest;
}

int UserModeConquestData::GetClaimedStars() const { return SumOf(stages, &ConquestStageProgression::GetStars); }

// A chest already claimed adds nothing and requests no save. The `|=` keeps a change that was
// marked earlier.
void UserModeConquestData::ClaimChest(int index) { isDataChanged |= AddUnique(claimedChests, index); }

void UserModeConquestData::WatchAdRenewal() {
  ++dailyAds;
  isDataChanged = true;
}

}  // namespace qm
