#pragma once

#include <utility>
#include <vector>

#include "data/items/RewardData.h"
#include "foundation/enums/SummonType.h"

namespace qm {

/// The prices and rolls of the tavern. A roll neither charges nor grants nor counts: its banner sees to that.
namespace SummonUtils {

inline constexpr int kTenfold = 10;
inline constexpr int DAILY_LIMIT_SUMMON_BY_ADS = 3;
inline constexpr int COST_GEM_SUMMON_REGULAR_X1 = 300;
inline constexpr int COST_GEM_SUMMON_REGULAR_X10 = 2700;
inline constexpr float REGULAR_SUMMON_RATE_RARE = 0.437f;
inline constexpr float REGULAR_SUMMON_RATE_ELITE = 0.0461f;
inline constexpr float ADS_SUMMON_RATE_RARE = 0.4469f;
inline constexpr float ADS_SUMMON_RATE_ELITE = 0.0241f;
/// The share of Dark and Light among elites.
inline constexpr float SUMMON_RATE_FACTION_SPECIAL = 0.2f;
inline constexpr int SUMMON_ACCUMULATE_GUARANTEE = 100;
inline constexpr int SUMMON_X10_GUARANTEE_ELITE = 4;

/// Scrolls when enough are held for all `times`, else gems: the two are never mixed.
RewardData GetRegularSummonPrice(int times);
/// Faction scrolls only.
RewardData GetFactionSummonPrice(int times);

/// The grade that a draw from 0 to 1 gives. A draw equal to a threshold gives the better grade.
std::pair<Tier, Rarity> GetGrade(float draw, float rateElite, float rateRare);

// A draw from a pool without heroes adds nothing, so a list can be shorter than `times`.

/// The player's first six tenfold summons roll at a tenth of the elite rate.
std::vector<RewardData> GetRegularSummonRewards(int times);
std::vector<RewardData> GetAdSummonRewards(int times);
std::vector<RewardData> GetFactionSummonRewards(FactionType faction, int times);

// The rolls of the two paid banners, with the Elite that some tenfold summons are sure to bring.
std::vector<RewardData> SummonNormal(int times);
std::vector<RewardData> SummonFaction(FactionType faction, int times);

/// Takes the price of a normal summon, scrolls before gems. False, and nothing taken, if the player cannot pay.
bool PayNormalSummon(int times);
bool PayFactionSummon(int times);
/// Counts paid or watched summons towards quests and the accumulation reward.
void CountSummons(int times, SummonType type);

/// Adds summoned heroes to the roster. Gives what was paid in place of those that were dismissed automatically.
std::vector<RewardData> GrantHeroes(std::vector<RewardData> heroes);

/// Dark and Light are possible only with `isAllFactions`.
FactionType GetSummonFaction(bool isAllFactions);
/// Human, Nature and Beast take turns by the day.
FactionType GetTodayFaction();
/// The elite soulstones that the player's counted summons have earned; the quantity may be 0.
RewardData GetAccumulationReward();

}  // namespace SummonUtils

}  // namespace qm
