#pragma once

#include <span>
#include <string>

#include "data/stats/StatModifier.h"
#include "data/stats/Stats.h"

namespace qm::StatUtils {

inline constexpr float DEFAUT_MELEE_ATTACK_RANGE = 1;
inline constexpr float MIN_ATTACK_PER_SECOND = 0.1f;
inline constexpr float MAX_ATTACK_PER_SECOND = 15;
inline constexpr float MIN_MOVE_SPEED = 0.1f;
inline constexpr float MAX_MOVE_SPEED = 5;
inline constexpr float MAX_REDUCE_DAMAGE_TAKEN = 0.8f;
inline constexpr float CRIT_MULTIPLY_BASE = 1.5f;
inline constexpr float CRIT_MULTIPLY_MIN = 1.25f;
inline constexpr float CRIT_MULTIPLY_MAX = 2.75f;
inline constexpr float FACTION_ADVANTAGE_DAMAGE_BONUS = 0.25f;
inline constexpr float FLAT_RATE_HP = 30;
inline constexpr float FLAT_RATE_ATTACK = 2.5f;
inline constexpr float FLAT_RATE_DEF = 0.5f;

/// Modifiers of one type add up, scales multiply, and a stat becomes (base + flat) * (1 + percent) * scale.
Stats ApplyModifiers(const Stats& baseStats, std::span<const StatModifier> modifiers = {});

/// Localised; empty for a type that the player never sees.
std::string GetStatName(StatModifierType type);
std::string GetStatValue(const StatModifier& modifier);
bool IsFlatValue(StatModifierType type);

}  // namespace qm::StatUtils
