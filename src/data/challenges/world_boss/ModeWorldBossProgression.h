#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/challenges/BaseModeChallengeProgression.h"
#include "data/online/HeroDataModel.h"
#include "data/online/ProfileDataModel.h"

namespace qm {

struct WorldBossTeamData {
  std::vector<HeroDataModelMinimized> heroes;
  FIELDS(heroes)
};

/// A player's entry in the leaderboard of one season and league.
struct PlayerWorldBossData {
  std::optional<std::string> userId;
  ProfileDataModel profile;
  int score = 0;
  bool isClaimedRewards = false;
  std::optional<WorldBossTeamData> teamData;
  FIELDS(userId, profile, score, isClaimedRewards, teamData)
};

class ModeWorldBossProgression final : public BaseModeChallengeProgression {
 public:
  static constexpr int kNoLeague = -1;

  int weekScore = 0;
  int currentLeague = kNoLeague;
  std::optional<WorldBossTeamData> teamData;  ///< The team that made `weekScore`.
  int bestScore = 0;

  void RefreshNewWeek() override;
  void SaveLocalHighScore(int score, WorldBossTeamData team);
  std::string GetCurrentLeagueString();
  /// Everyone plays in one league.
  static int CalculateLeague() { return 0; }
  /// `userId` is that of the signed-in player, if any.
  PlayerWorldBossData ConvertToPlayerWorldBossData(std::optional<std::string> userId) const;

  FIELDS(weekScore, currentLeague, teamData, bestScore)
};

}  // namespace qm
