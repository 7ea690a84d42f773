#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "engine/render/Picture.h"
#include "foundation/RunState.h"
#include "platform/DateTime.h"

namespace qm {

NAMED_ENUM(GameServerStatus, Live, Maintenance);

struct ArenaRankData {
  int tier = 0;  ///< 0 is unranked, and has no badge.
  Picture icBadge;
  int minElo = 0;
  int returnTier = 0;  ///< Where the next season starts.
  int winElo = 0;
  int winTokens = 0;
  int seasonGems = 0;
  int seasonTokens = 0;
  FIELDS(tier, icBadge, minElo, returnTier, winElo, winTokens, seasonGems, seasonTokens)

  std::vector<RewardData> GetBattleRewards() const;
  std::vector<RewardData> GetSeasonRewards() const;
};

class ModeArenaData final : public BaseModeData {
 public:
  static constexpr int ARENA_SEASON_DAYS = 14;
  static constexpr int HOURS_PREPARE_NEW_ARENA_SEASON = 8;
  /// Monday, 5 December 2022: every change of season is thus a change of week.
  static constexpr double STARTED_DATE_ARENA_IN_MILISECONDS = 1'670'198'400'000;
  static constexpr std::string_view BOT_ID = "bot";
  static constexpr int kFirstTopTier = 16;

  /// Set by the remote configuration.
  static inline PerRun<GameServerStatus> serverStatus{GameServerStatus::Live};

  int dailyMaxEntries = 30;  ///< Free and paid together.
  int ticketPriceGems = 100;
  std::vector<RewardData> dailyFirstWinRewards;
  int protectedRankTier = 10;  ///< No defeat costs a tier up to this one.
  int eloLose = 4;
  int eloDefenceWin = 6;
  int eloTierBonus = 5;
  std::vector<ArenaRankData> ranks;  ///< From tier 0 at Elo 0 upwards, without gaps.

  static const ModeArenaData& Get();

  /// The free battles.
  int GetDailyLimitPlayed() const override;
  const ArenaRankData* GetRankData(int tierId) const;
  const ArenaRankData* GetRankDataByElo(int elo) const;
  // An Elo below every row counts as unranked here.
  int GetTier(int elo) const;
  int GetWinTokens(int attackerElo) const;
  int GetWinElo(int attackerElo, int defenderElo) const;
  /// `elo` + `change`, held at the floor of `elo`'s tier while that tier is protected.
  int ApplyEloChange(int elo, int change) const;

  static std::string GetSeasonString(DateTime date);
  static DateTime GetFirstDayOfSeason(DateTime date);
  static std::string GetCurrentSeason();
  static std::string GetPreviousSeason();
  static TimeSpan GetSeasonTimeLeft();
  static bool IsPrepareNewSeason();

 private:
  const ArenaRankData& RankOrLowest(int elo) const;

  FIELDS(dailyMaxEntries, ticketPriceGems, dailyFirstWinRewards, protectedRankTier, eloLose, eloDefenceWin,
         eloTierBonus, ranks)
};

}  // namespace qm
