/*
 * Tracks the player's arena season, wins, offered opponents and whether a match is under way.
 * `Play` opens a match and `CompleteMatch` closes it. The weekly refresh starts a new season's
 * state only when the season's name has changed.
 */
#include "data/challenges/arena/UserModeArenaData.h"

#include <utility>

#include "data/MasterInfo.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"

namespace qm {

REGISTER_SAVE_PART(UserModeArenaData, 130, "arena", "key_user_arena", "load_arena_error", Localizable("Arena"))

void UserModeArenaData::ValidateData() {
  // The season depends on the current time, so it stays empty until that has been fetched.
  if (!MasterInfo::isFetchedTime() || !playingSeason.empty()) return;
  playingSeason = ModeArenaData::GetCurrentSeason();
  isDataChanged = true;
}

void UserModeArenaData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyPlayed = 0;
  dailyWins = 0;
}

void UserModeArenaData::RefreshNewWeek() {
  BaseUserData::RefreshNewWeek();
  const std::string season = ModeArenaData::GetCurrentSeason();
  // A season spans two weeks, so a new week can still belong to the same one.
  if (season == playingSeason) return;
  DebugCustom::Log("New Arena Season");
  playingSeason = season;
  isRewardedSeason = false;
  isPlayingArena = false;
  // Also marks the save as changed, which covers the fields set above.
  ClearOpponents();
}

void UserModeArenaData::Play() {
  isPlayingArena = true;
  lastMatchWeekRange = ModeArenaData::GetCurrentSeason();
  isDataChanged = true;
}

void UserModeArenaData::CompleteMatch(bool isWin) {
  isPlayingArena = false;
  isDataChanged = true;
  // A defeat only ends the match; the counters below are for wins.
  if (!isWin) return;
  ++dailyWins;
  ++totalWins;
  // Without a current opponent the win still counts, but no id is recorded.
  if (DynamicValue::opponentArenaData) winOpponents.push_back(DynamicValue::opponentArenaData->userId);
}

void UserModeArenaData::SetDailyPlayed(int played) {
  dailyPlayed = played;
  isDataChanged = true;
}

void UserModeArenaData::ClaimSeasonRewards() {
  isRewardedSeason = true;
  isDataChanged = true;
}

void UserModeArenaData::ClearOpponents() {
  winOpponents.clear();
  SaveOpponents({});
}

void UserModeArenaData::SaveOpponents(std::vector<PlayerArenaData> newOpponents) {
  opponents = std::move(newOpponents);
  isDataChanged = true;
}

void UserModeArenaData::SaveBestElo(int point) {
  // An equal or lower Elo leaves the save unmarked.
  if (point <= bestElo) return;
  bestElo = point;
  isDataChanged = true;
}

}  // namespace qm
