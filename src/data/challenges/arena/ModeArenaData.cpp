/*
 * Answers questions about the arena's rules: the rank an Elo belongs to, what a win brings, how
 * far a defeat can pull a player down and which season a date falls in. Rank questions search
 * `ranks`, and season questions go to the shared calendar.
 */
#include "data/challenges/arena/ModeArenaData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/challenges/SeasonCalendar.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "foundation/enums/GameMode.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

constexpr const SeasonCalendar& kSeasons = kArenaSeasons;
// The start and length are written in two places; changing just one of them stops the build.
static_assert(kSeasons ==
              SeasonCalendar(ModeArenaData::STARTED_DATE_ARENA_IN_MILISECONDS, ModeArenaData::ARENA_SEASON_DAYS));

std::vector<RewardData> WithoutEmpty(const std::vector<RewardData>& rewards) {
  return Filtered(rewards, [](const RewardData& reward) { return reward.quantity > 0; });
}

}  // namespace

REGISTER(ModeArenaData)

std::vector<RewardData> ArenaRankData::GetBattleRewards() const {
  return WithoutEmpty({RewardData(ItemType::TOKEN_ARENA, winTokens)});
}

std::vector<RewardData> ArenaRankData::GetSeasonRewards() const {
  return WithoutEmpty({{ItemType::GEMS, seasonGems}, {ItemType::TOKEN_ARENA, seasonTokens}});
}

const ModeArenaData& ModeArenaData::Get() {
  // The result is dereferenced unchecked, so the mode table must hold an arena row of this type.
  return *StaticTable<StaticGameModeData>().GetModeData<ModeArenaData>(GameMode::Arena);
}

// Replaces the base rule, so `dailyLimit` plays no part for the arena.
int ModeArenaData::GetDailyLimitPlayed() const { return VipUtils::GetDailyArenaFreeBattles(); }

const ArenaRankData* ModeArenaData::GetRankData(int tierId) const {
  return FindBy(ranks, &ArenaRankData::tier, tierId);
}

const ArenaRankData* ModeArenaData::GetRankDataByElo(int elo) const {
  // Relies on the rows rising by `minElo`: with floors 0, 1000 and 1200, an Elo of 1100 gets the
  // second. Null if it is below them all.
  return FindLastIf(ranks, [elo](const ArenaRankData& rank) { return rank.minElo <= elo; });
}

int ModeArenaData::GetTier(int elo) const { return RankOrLowest(elo).tier; }

int ModeArenaData::GetWinTokens(int attackerElo) const { return RankOrLowest(attackerElo).winTokens; }

int ModeArenaData::GetWinElo(int attackerElo, int defenderElo) const {
  const ArenaRankData& attacker = RankOrLowest(attackerElo);
  const int defenderTier = GetTier(defenderElo);
  // With `winElo` 10 and a bonus of 5, beating a higher tier gives 15 and an equal one 10.
  if (defenderTier > attacker.tier) return attacker.winElo + eloTierBonus;
  if (defenderTier == attacker.tier) return attacker.winElo;
  // The top tiers have few equals, so the tier just below still counts for a little.
  return attacker.tier >= kFirstTopTier && defenderTier == attacker.tier - 1 ? eloTierBonus : 0;
}

int ModeArenaData::ApplyEloChange(int elo, int change) const {
  const ArenaRankData* rank = GetRankDataByElo(elo);
  const bool isProtected = rank && rank->tier <= protectedRankTier;
  // With a floor of 1000, an Elo of 1002 and a change of -4 give 1000 if protected, otherwise 998.
  return isProtected ? std::max(elo + change, rank->minElo) : elo + change;
}

std::string ModeArenaData::GetSeasonString(DateTime date) { return kSeasons.IdAt(date); }

DateTime ModeArenaData::GetFirstDayOfSeason(DateTime date) { return kSeasons.StartAt(date); }

std::string ModeArenaData::GetCurrentSeason() { return GetSeasonString(TimeManager::GetTimeNow()); }

std::string ModeArenaData::GetPreviousSeason() {
  // Going back one full season length lands in the previous season from any moment of the current
  // one.
  return GetSeasonString(TimeManager::GetTimeNow().AddDays(-ARENA_SEASON_DAYS));
}

TimeSpan ModeArenaData::GetSeasonTimeLeft() {
  const DateTime now = TimeManager::GetTimeNow();
  return kSeasons.EndAt(now) - now;
}

bool ModeArenaData::IsPrepareNewSeason() {
  const DateTime now = TimeManager::GetTimeNow();
  // True for the first 8 hours of a season, from midnight until 08:00.
  return now < GetFirstDayOfSeason(now).AddHours(HOURS_PREPARE_NEW_ARENA_SEASON);
}

const ArenaRankData& ModeArenaData::RankOrLowest(int elo) const {
  const ArenaRankData* rank = GetRankDataByElo(elo);
  // `at` throws if `ranks` is empty.
  return rank ? *rank : ranks.at(0);
}

}  // namespace qm
