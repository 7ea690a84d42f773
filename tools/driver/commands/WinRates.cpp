#include <map>
#include <ostream>

#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/GameData.h"
#include "data/enums/GameMode.h"
#include "data/enums/HeroID.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "driver/battle/Skirmish.h"
#include "engine/core/Random.h"

namespace qm {

namespace {

constexpr int kTeamSize = 3;
constexpr int kBattleSeconds = 90;

struct Record {
  int battles = 0;
  int wins = 0;
};

/// Different heroes of one tier, those who fight at close range first, so that they get the front places.
std::vector<const HeroData*> DrawTeam(Tier tier) {
  auto team = StaticTable<StaticUnitData>().heroes.GetPoolHeroes(tier);
  Random::Shuffle(team);
  team.resize(kTeamSize);
  SortBy(team, [](const HeroData* hero) { return hero->baseStats.attackRange; });
  return team;
}

void PlayBattle(Tier tier, int level, std::map<HeroID, Record>& records) {
  const std::vector<const HeroData*> own = DrawTeam(tier);
  const std::vector<const HeroData*> rivals = DrawTeam(tier);
  Skirmish skirmish;
  skirmish.OpenField({.mode = GameMode::PrototypeDual, .seconds = kBattleSeconds});
  for (const HeroData* hero : own) skirmish.AddHero(hero->id, {.level = level, .autoCasts = true});
  for (const HeroData* hero : rivals) skirmish.AddRival(hero->id, {.level = level, .autoCasts = true});
  skirmish.RunUntil([&] { return skirmish.Mode().isEndMode; }, 2 * kBattleSeconds);

  const bool isWin = skirmish.Mode().isTeamAWin;
  for (const HeroData* hero : isWin ? own : rivals) ++records[hero->id].wins;
  for (const HeroData* hero : own) ++records[hero->id].battles;
  for (const HeroData* hero : rivals) ++records[hero->id].battles;
}

void WinRates(Driver& driver, const Arguments& arguments) {
  RequireLoadedGame();
  std::map<HeroID, Record> records;
  for (int battle = 0; battle < arguments.Integer(0); ++battle) {
    for (const Tier tier : EnumValues<Tier>()) PlayBattle(tier, SaturateToInt(arguments.Integer(1)), records);
  }
  for (const auto& [id, record] : records) {
    driver.output << Format("{0} {1}: {2:p0} of {3}\n", TierOf(id), id,
                            static_cast<double>(record.wins) / record.battles, record.battles);
  }
}

}  // namespace

REGISTER_COMMAND(WinRates, "winrates BATTLES LEVEL",
                 "so many battles of three a side in each tier; print each hero's share of wins")

}  // namespace qm
