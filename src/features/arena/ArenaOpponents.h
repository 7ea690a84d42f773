#pragma once

#include <string>
#include <vector>

#include "data/challenges/arena/PlayerArenaData.h"

namespace qm {

class ModeArenaData;

/// Whom an offer of opponents is made for.
struct OpponentSeeker {
  std::string userId;
  int elo = 0;
  int teamPower = 0;  ///< The player's strongest team for a duel.
  int accountLevel = 0;
};

namespace ArenaOpponents {

inline constexpr int kOffered = 5;
inline constexpr int kBotsPerBand = 20;
inline constexpr int kLowestBotLevel = 15;
inline constexpr int kHighestBotLevel = 200;
/// A bot's team is drawn no stronger than this level.
inline constexpr int kBotTeamLevelCap = 240;

/// The offsets from the player's tier of the five bands that the offer draws from, in order.
std::vector<int> PickOffsets(int tier);
/// The real entries of the band and twenty bots in it, or nothing when the tier table has no such band.
std::vector<PlayerArenaData> BandCandidates(const ModeArenaData& arena, const std::vector<PlayerArenaData>& found,
                                            const OpponentSeeker& seeker, int offset);
/// Five opponents, or fewer only where a band is missing, highest Elo first, each bot with its level.
std::vector<PlayerArenaData> MakeOffer(const ModeArenaData& arena, const std::vector<PlayerArenaData>& found,
                                       const OpponentSeeker& seeker);
/// Draws a team of the bot's power into its `heroes`. False when none could be drawn.
bool GenerateBotTeam(PlayerArenaData& bot);

}  // namespace ArenaOpponents
}  // namespace qm
