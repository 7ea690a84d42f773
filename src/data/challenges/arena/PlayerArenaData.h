#pragma once

#include <string>

#include "data/online/HeroDataModel.h"
#include "data/online/ProfileDataModel.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

/// A player's entry in a season's leaderboard, or a bot that is offered as an opponent.
class PlayerArenaData {
 public:
  std::string userId;
  ProfileDataModel profile;
  int random = 0;  ///< From 1 to 100, so that a query can pick entries at random.
  int elo = 0;
  int power = 0;                              ///< Stands in for a bot's team until that is generated.
  OrderedMap<std::string, int> dailyBattles;  ///< By `GetTodayKey`.
  HeroLineUp heroes;                          ///< The defence team.

  /// Today's midnight in epoch milliseconds.
  static std::string GetTodayKey();

  bool IsBot() const;
  int GetPower() const;
  int GetDailyPlayed() const { return dailyBattles.GetOr(GetTodayKey()); }
  int GetRankTier() const;
  void RandomSeed();

  FIELDS(userId, profile, random, elo, power, dailyBattles, heroes)
};

/// A scored match, as seen by the player under whose entry it is stored.
struct ArenaRecordData {
  static constexpr int kAttack = 0;
  static constexpr int kDefence = 1;

  int type = kAttack;
  std::string oppId;
  ProfileDataModel oppProfile;
  std::string oppName;
  int oppLevel = 0;
  HeroID oppAvatarId = {};
  int oppElo = 0;   ///< Before the match.
  double time = 0;  ///< Epoch milliseconds.
  bool isWin = false;
  int eloChange = 0;
  FIELDS(type, oppId, oppProfile, oppName, oppLevel, oppAvatarId, oppElo, time, isWin, eloChange)
};

}  // namespace qm
