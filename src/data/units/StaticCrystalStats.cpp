/*
 * Reads per-level crystal values for hp, attack and defence from a registered JSON table.
 */
#include "data/units/StaticCrystalStats.h"

#include "data/Tables.h"

namespace qm {
namespace {

// Raising the level to 1 before subtracting keeps the index from going negative.
float AtLevel(const std::vector<float>& stats, int level) { return NearestEntry(stats, std::max(level, 1) - 1); }

}  // namespace

float StaticCrystalStats::GetHp(int level) const { return AtLevel(hp, level); }

float StaticCrystalStats::GetAttack(int level) const { return AtLevel(attack, level); }

float StaticCrystalStats::GetDef(int level) const { return AtLevel(def, level); }

REGISTER_TABLE(StaticCrystalStats, "Json/static_crystal_stats")

}  // namespace qm
