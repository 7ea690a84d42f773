/*
 * Puts together the opponents offered to an arena player. `MakeOffer` fills a pool for each band
 * around the player's tier with the real players found and fresh bots, then draws one opponent for
 * each offset from `PickOffsets`, without repeats. Bots get their levels only after the draw,
 * since these depend on who else was picked. They carry just a power figure until
 * `GenerateBotTeam` turns it into heroes.
 */
#include "features/arena/ArenaOpponents.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/stats/TeamData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace qm::ArenaOpponents {
namespace {

// Up to this band the next rank's lowest Elo is the ceiling for bots. Above it the ceiling is the
// band's own lowest Elo times `kTopBandWidth`.
constexpr int kLastBandWithCeiling = 15;
constexpr float kTopBandWidth = 1.1f;
constexpr float kBotLevelSpread = 0.15f;

/// How much weaker or stronger than the player a band's bots are.
std::pair<float, float> PowerSpread(int offset) {
  // The pair is a share of the player's team power: at a power of 1000, offset -2 gives bots
  // between 850 and 900. Offset 1 falls to the default.
  switch (offset) {
    case -2: return {-0.15f, -0.10f};
    case -1: return {-0.10f, -0.05f};
    case 0: return {-0.05f, 0.05f};
    default: return {0.05f, 0.10f};
  }
}

PlayerArenaData MakeBot(int tier, int index, int lowElo, int highElo, float power) {
  PlayerArenaData bot;
  // Tier and index make the id unique within one offer, which the check for repeats in `MakeOffer`
  // relies on. Tier 3 and index 7 end in "-T03-07".
  bot.userId = Format("{0}-T{1:00}-{2:00}", ModeArenaData::BOT_ID, tier, index);
  bot.profile.userName = GameUtils::GetRandomName();
  // The upper bound is kept at least one above the lower, so the range is never empty or reversed.
  bot.elo = Random::Range(lowElo, std::max(highElo, lowElo + 1));
  bot.profile.avatarId = Random::Pick(StaticTable<StaticUnitData>().heroes).id;
  bot.power = RoundToInt(power);
  return bot;
}

/// Real players count by their levels, but every pick divides.
float BotLevelCentre(const std::vector<PlayerArenaData>& picks, int accountLevel) {
  // Real players of levels 40 and 60 among five picks give 100 / 5 = 20, as the three bots add
  // nothing to the sum but still count in the divisor. Without any real levels the account level
  // is the centre, which also keeps an empty list from being divided by.
  int realLevels = 0;
  for (const PlayerArenaData& pick : picks) {
    if (!pick.IsBot()) realLevels += pick.profile.level;
  }
  return realLevels >= 1 ? static_cast<float>(realLevels) / static_cast<float>(picks.size())
                         : static_cast<float>(accountLevel);
}

}  // namespace

// From tier 1 up, no offset leads below tier 1: tier 2 goes down by one at most, and tier 3 by
// two. The top tiers draw nobody from the band above.
std::vector<int> PickOffsets(int tier) {
  if (tier <= 1) return {1, 0, 0, 0, 0};
  if (tier == 2) return {1, 0, 0, -1, -1};
  if (tier < ModeArenaData::kFirstTopTier) return {1, 0, 0, -1, -2};
  return {0, -1, -1, -2, -2};
}

std::vector<PlayerArenaData> BandCandidates(const ModeArenaData& arena, const std::vector<PlayerArenaData>& found,
                                            const OpponentSeeker& seeker, int offset) {
  const int band = arena.GetTier(seeker.elo) + offset;
  const ArenaRankData* rank = band >= 0 ? arena.GetRankData(band) : nullptr;
  const ArenaRankData* next = arena.GetRankData(band + 1);
  // A missing next rank rules a band out only where its ceiling is needed, so the last band of the
  // table can still be drawn from.
  if (!rank || (band <= kLastBandWithCeiling && !next)) return {};
  const int lowElo = rank->minElo;
  // Above the last band with a ceiling, a lowest Elo of 2000 gives bots up to about 2200.
  const int highElo = band <= kLastBandWithCeiling ? next->minElo : RoundToInt(lowElo * kTopBandWidth);
  // The seeker is left out, and so are entries without a positive Elo.
  std::vector<PlayerArenaData> candidates = Filtered(found, [&](const PlayerArenaData& entry) {
    return entry.userId != seeker.userId && entry.elo >= 1 && entry.GetRankTier() == band;
  });
  const auto [least, most] = PowerSpread(offset);
  for (int index = 0; index < kBotsPerBand; ++index) {
    // Bots are added however many real players were found, so a band that exists has at least
    // `kBotsPerBand` candidates.
    const float power = static_cast<float>(seeker.teamPower) * (1 + Random::Range(least, most));
    candidates.push_back(MakeBot(band, index, lowElo, highElo, power));
  }
  return candidates;
}

std::vector<PlayerArenaData> MakeOffer(const ModeArenaData& arena, const std::vector<PlayerArenaData>& found,
                                       const OpponentSeeker& seeker) {
  std::map<int, std::vector<PlayerArenaData>> bands;
  // Each pool is made once, before any draw, so offsets that repeat draw from the same bots.
  for (const int offset : {-2, -1, 0, 1}) bands[offset] = BandCandidates(arena, found, seeker, offset);
  std::vector<PlayerArenaData> picks;
  std::set<std::string> picked;
  for (const int offset : PickOffsets(arena.GetTier(seeker.elo))) {
    const auto fresh =
        Filtered(bands[offset], [&](const PlayerArenaData& entry) { return !picked.contains(entry.userId); });
    // At most four are picked before any draw and a band holds twenty bots with ids of their own,
    // so only a missing band comes out empty here.
    if (fresh.empty()) continue;
    picks.push_back(Random::Pick(fresh));
    picked.insert(picks.back().userId);
  }
  SortBy(picks, [](const PlayerArenaData& pick) { return -pick.elo; });
  const float centre = BotLevelCentre(picks, seeker.accountLevel);
  for (PlayerArenaData& pick : picks) {
    if (!pick.IsBot()) continue;
    // A centre of 100 gives levels from 85 to 115. A centre of 10 gives at most about 12, which
    // the clamp raises to 15.
    const int level = RoundToInt(Random::Range(centre * (1 - kBotLevelSpread), centre * (1 + kBotLevelSpread)));
    pick.profile.level = std::clamp(level, kLowestBotLevel, kHighestBotLevel);
  }
  return picks;
}

// The heroes are keyed by slot index as text. When no team comes out, `heroes` is left as it was.
bool GenerateBotTeam(PlayerArenaData& bot) {
  const TeamData team = GameUtils::CreateRandomTeam(static_cast<float>(bot.power), RandomTeamDifficulty::ByLevel, false,
                                                    kBotTeamLevelCap);
  if (team.slots.empty()) return false;
  for (const SlotData& slot : team.slots) bot.heroes[std::to_string(slot.index)] = HeroDataModel(slot.battleData);
  return true;
}

}  // namespace qm::ArenaOpponents
