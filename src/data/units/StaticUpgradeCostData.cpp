/*
 * Looks up the gold, exp and dust for a hero's next level, and the team level that a rise
 * requires.
 */
#include "data/units/StaticUpgradeCostData.h"

#include "data/Tables.h"

namespace qm {
namespace {

// Levels below 1 cost nothing rather than reading the first entry; level 2 reads entry 1.
int CostAt(const std::vector<int>& costs, int level) { return level < 1 ? 0 : NearestEntry(costs, level - 1); }

}  // namespace

int StaticUpgradeCostData::GetGoldToNextLevel(int curLevel) const { return CostAt(gold, curLevel); }

int StaticUpgradeCostData::GetExpToNextLevel(int curLevel) const { return CostAt(exp, curLevel); }

int StaticUpgradeCostData::GetDustToNextLevel(int curLevel) const { return CostAt(dust, curLevel); }

int StaticUpgradeCostData::GetTeamLevelRequireUpgrade(int level) {
  // Up to level 60 there is no requirement; level 70 falls in the band up to 80 and needs 40.
  static constexpr struct {
    int upTo;
    int teamLevel;
  } kBands[] = {{60, 0},    {80, 40},   {100, 60},  {120, 80},  {140, 100}, {160, 120},
                {180, 140}, {200, 160}, {220, 180}, {240, 200}, {260, 220}};
  return BandOf(kBands, level).teamLevel;
}

REGISTER_TABLE(StaticUpgradeCostData, "Json/static_hero_level_up_cost_data")

}  // namespace qm
