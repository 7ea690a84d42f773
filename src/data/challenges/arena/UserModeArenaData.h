#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/challenges/arena/PlayerArenaData.h"

namespace qm {

class UserModeArenaData final : public BaseUserData {
 public:
  std::string playingSeason;       ///< To which the reward flag and the opponents belong.
  bool isPlayingArena = false;     ///< A match has begun and is not scored yet.
  std::string lastMatchWeekRange;  ///< The season in which that match is scored.
  int dailyPlayed = 0;
  int dailyWins = 0;
  bool isRewardedSeason = false;  ///< For the previous season.
  std::vector<PlayerArenaData> opponents;
  std::vector<std::string> winOpponents;
  int totalWins = 0;
  int bestElo = 0;

  void ValidateData() override;
  void RefreshNewDay() override;
  void RefreshNewWeek() override;

  void Play();
  void CompleteMatch(bool isWin);
  void SetDailyPlayed(int played);
  void ClaimSeasonRewards();
  void ClearOpponents();
  void SaveOpponents(std::vector<PlayerArenaData> newOpponents);
  void SaveBestElo(int point);

  FIELDS(playingSeason, isPlayingArena, lastMatchWeekRange, dailyPlayed, dailyWins, isRewardedSeason, opponents,
         winOpponents, totalWins, bestElo)
};

}  // namespace qm
