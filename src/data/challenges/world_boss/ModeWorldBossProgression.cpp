/*
 * Keeps the player's best world boss score of the week, with its team, and the best score ever,
 * and packs the weekly one into a leaderboard entry.
 */
#include "data/challenges/world_boss/ModeWorldBossProgression.h"

#include <utility>

#include "data/GameData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/profile/PlayerProfile.h"

namespace qm {

void ModeWorldBossProgression::RefreshNewWeek() {
  // The team belongs to `weekScore`, so both are cleared together, while `bestScore` outlives the
  // week.
  teamData.reset();
  weekScore = 0;
  // A player without a league stays without one until `GetCurrentLeagueString` is first called.
  if (currentLeague != kNoLeague) currentLeague = CalculateLeague();
}

void ModeWorldBossProgression::SaveLocalHighScore(int score, WorldBossTeamData team) {
  // A tie changes nothing, so the team that first reached the score is kept.
  if (score > weekScore) {
    weekScore = score;
    teamData = std::move(team);
    MarkChanged();
  }
  if (score > bestScore) {
    bestScore = score;
    MarkChanged();
  }
}

std::string ModeWorldBossProgression::GetCurrentLeagueString() {
  if (currentLeague == kNoLeague) currentLeague = CalculateLeague();
  return SavePart<UserChallengeData>().GetLeagueString(currentLeague);
}

PlayerWorldBossData ModeWorldBossProgression::ConvertToPlayerWorldBossData(std::optional<std::string> userId) const {
  return {.userId = std::move(userId),
          .profile = PlayerProfile::GetProfileDataModel(),
          .score = weekScore,
          .teamData = teamData};
}

}  // namespace qm
