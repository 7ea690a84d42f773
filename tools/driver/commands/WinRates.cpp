/*
 * Measures how often each hero wins by playing many battles between random teams of one tier. For
 * each battle PlayBattle draws two teams, lets Fight play them out in a Skirmish of its own, and
 * adds the outcome to the tier's record and to those of all six heroes. When a tier is done, its
 * record is printed and the next tier starts from an empty one.
 */
#include <cmath>
#include <map>
#include <ostream>

#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "driver/battle/Skirmish.h"
#include "engine/core/Random.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

namespace {

constexpr int kTeamSize = 3;
constexpr int kBattleSeconds = 90;

enum class Outcome { WinA, WinB, Draw };

/// Wins are counted in halves, since a battle that runs out of time is half a win for each side.
struct Record {
  int battles = 0;
  int halfWins = 0;

  // Two half wins belong to each battle, so a win and a draw make 3 / (2.0 * 2) = 0.75. There must
  // be at least one battle.
  double Rate() const { return halfWins / (2.0 * battles); }
  /// Half the width of the 95% interval around the rate.
  double Margin() const { return 1.96 * std::sqrt(Rate() * (1 - Rate()) / battles); }
  void Add(int halves) {
    ++battles;
    halfWins += halves;
  }
};

struct TierRecord {
  int battles = 0;
  int draws = 0;
  int winsA = 0;
  std::map<HeroID, Record> heroes;
};

using Team = std::vector<const HeroData*>;

/// Those who fight at close range first, so that they get the front places.
void LineUp(Team& team) {
  SortBy(team, [](const HeroData* hero) { return hero->baseStats.attackRange; });
}

/// Two teams of different heroes of one tier, so that no hero meets itself and each battle counts once for each.
std::pair<Team, Team> DrawTeams(Tier tier) {
  // A copy, so that the shuffle leaves the table's own order alone.
  Team pool = StaticTable<StaticUnitData>().heroes.GetPoolHeroes(tier);
  Random::Shuffle(pool);
  // The first three of the shuffled pool against the next three, so the tier must have at least
  // six heroes.
  Team own(pool.begin(), pool.begin() + kTeamSize);
  Team rivals(pool.begin() + kTeamSize, pool.begin() + 2 * kTeamSize);
  LineUp(own);
  LineUp(rivals);
  return {own, rivals};
}

Outcome Fight(const Team& own, const Team& rivals, int level) {
  Skirmish skirmish;
  skirmish.OpenField({.mode = GameMode::PrototypeDual, .seconds = kBattleSeconds});
  for (const HeroData* hero : own) skirmish.AddHero(hero->id, {.level = level, .autoCasts = true});
  for (const HeroData* hero : rivals) skirmish.AddRival(hero->id, {.level = level, .autoCasts = true});
  // Twice the battle's own length is only an upper bound; normally the mode ends the battle by
  // itself.
  skirmish.RunUntil([&] { return skirmish.Mode().isEndMode; }, 2 * kBattleSeconds);
  if (skirmish.Mode().isTeamAWin) return Outcome::WinA;
  // Team A has not won here. Heroes alive on both sides make a draw, and anything else counts for
  // team B.
  const bool isBothStanding =
      !skirmish.Mode().GetAliveHeroes(TeamID::A).empty() && !skirmish.Mode().GetAliveHeroes(TeamID::B).empty();
  return isBothStanding ? Outcome::Draw : Outcome::WinB;
}

void PlayBattle(Tier tier, int level, TierRecord& record) {
  const auto [own, rivals] = DrawTeams(tier);
  const Outcome outcome = Fight(own, rivals, level);
  const int halvesOfA = outcome == Outcome::WinA ? 2 : outcome == Outcome::Draw ? 1 : 0;
  for (const HeroData* hero : own) record.heroes[hero->id].Add(halvesOfA);
  // The rivals get what is left of the two halves: 0 if team A won, 1 after a draw and 2 if team A
  // lost.
  for (const HeroData* hero : rivals) record.heroes[hero->id].Add(2 - halvesOfA);
  ++record.battles;
  record.draws += outcome == Outcome::Draw;
  record.winsA += outcome == Outcome::WinA;
}

void PrintTier(std::ostream& output, Tier tier, const TierRecord& record) {
  output << Format("{0}: {1} battles, {2:p0} drawn, team A won {3:p0}\n", tier, record.battles,
                   static_cast<double>(record.draws) / record.battles,
                   static_cast<double>(record.winsA) / record.battles);
  // Copied out of the map, which is ordered by id, to be sorted by rate with the weakest hero
  // first.
  std::vector<std::pair<HeroID, Record>> heroes(record.heroes.begin(), record.heroes.end());
  SortBy(heroes, [](const auto& entry) { return entry.second.Rate(); });
  for (const auto& [id, hero] : heroes) {
    // The margin is printed in percentage points: a rate of 0.5 over 100 battles gives 1.96 * 0.05
    // = 0.098, shown as ±10.
    output << Format("{0} {1}: {2:p0} ±{3:f0} of {4}\n", tier, id, hero.Rate(), 100 * hero.Margin(), hero.battles);
  }
}

void WinRates(Driver& driver, const Arguments& arguments) {
  RequireLoadedGame();
  const int battles = SaturateToInt(arguments.Integer(0));
  const int level = SaturateToInt(arguments.Integer(1));
  const std::vector<Tier> tiers = arguments.Count() > 2 ? std::vector{arguments.Enum<Tier>(2)} : EnumValues<Tier>();
  for (const Tier tier : tiers) {
    TierRecord record;
    for (int battle = 0; battle < battles; ++battle) PlayBattle(tier, level, record);
    PrintTier(driver.output, tier, record);
  }
}

}  // namespace

REGISTER_COMMAND(WinRates, "winrates BATTLES LEVEL [TIER]",
                 "so many battles of three a side in each tier, or in one, six different heroes in each; print each "
                 "hero's share of wins, with a draw as half a win, and its 95% margin")

}  // namespace qm
