/*
 * Collects the constants that battle, economy and scene code share, all fixed at compile time.
 * Being `inline`, each is one object however many sources include it. Several belong together,
 * such as a limit with its rate or a start with its step and maximum, so change them with their
 * partners in view.
 */
#pragma once

#include <string_view>

#include "platform/DateTime.h"

/// The fixed numbers and names of the game.
namespace qm::StaticValue {

inline constexpr std::string_view DEFAULT_NAME = "NewAdventurer";

inline constexpr std::string_view SCENE_ROOT = "Root";
inline constexpr std::string_view SCENE_LOGIN = "Login";
inline constexpr std::string_view SCENE_STARTER_HERO = "StarterHero";
inline constexpr std::string_view SCENE_LOBBY = "Lobby";
inline constexpr std::string_view SCENE_GAME = "Game";
inline constexpr std::string_view SCENE_TUTORIAL = "Tutorial";
inline constexpr std::string_view SCENE_PROTOTYPE = "Prototype";
inline constexpr std::string_view SCENE_PROTOTYPE_DUAL = "PrototypeDual";

inline constexpr std::string_view TAG_TEAM_A = "TeamA";
inline constexpr std::string_view TAG_TEAM_B = "TeamB";
inline constexpr std::string_view SORTING_LAYER_UI = "UI";
inline constexpr std::string_view SORTING_LAYER_OVERLAY = "PopupOverlay";

// Battle. Durations are in seconds, distances in world units.
inline constexpr int HERO_BATTLE_ADVENTURE_MODES = 3;
inline constexpr int HERO_BATTLE_DUAL_MODES = 5;
inline constexpr float ANIMATION_DURATION_RATIO = 0.9f;
inline constexpr float OFFSET_ADJUST_POSITION_NEAR_TARGET = 0.6f;
// Together with the range below this makes 1.0 unit in 0.3 seconds, about 3.3 units a second.
inline constexpr float DEFAULT_KNOCK_BACK_DURATION = 0.3f;
inline constexpr float DEFAULT_KNOCK_BACK_RANGE = 1.0f;
inline constexpr float DEFAULT_KNOCK_DOWN_DURATION = 1.5f;
inline constexpr float DEFAULT_KNOCK_UP_DURATION = 1.0f;
inline constexpr float DEFAULT_KNOCK_UP_HIGH = 1.0f;
// The gains are shares of `ENERGY_CAPACITY`: from empty, 60 a time fills it on the 17th gain
// (1020), 90 on the 12th (1080) and 200 on the 5th.
inline constexpr int ENERGY_GAIN_BY_TAKING_DAMAGE = 60;
inline constexpr int ENERGY_GAIN_BY_BASIC_ATTACK_RANGED = 60;
inline constexpr int ENERGY_GAIN_BY_BASIC_ATTACK_MELEE = 90;
inline constexpr int ENERGY_GAIN_BY_KILLING_ENEMY = 200;
inline constexpr int ENERGY_GAIN_BY_USING_SKILL = 50;
inline constexpr int ENERGY_CAPACITY = 1000;

// Idle income, stamina and daily limits.
inline constexpr int MAX_IDLE_TIME_BY_MINUTES = 720;
inline constexpr int STAMINA_MAX = 240;
// At this rate an empty store reaches `STAMINA_MAX` after 240 * 120 = 28,800 seconds, or 8 hours.
inline constexpr int STAMINA_RECOVERY_RATE_SECOND = 120;  ///< Seconds for one point.
inline constexpr int DAILY_LIMIT_WATCH_AD_STAMINA = 3;
inline constexpr int DAILY_LIMIT_WATCH_ADS_SPIN = 10;
inline constexpr int BOUNTY_DEFAULT_DAILY_QUESTS = 5;
inline constexpr int BOUNTY_REFRESH_GEM_COST = 50;

// Heroes and gear.
inline constexpr int MAX_CAPACITY_GEARS_BAG = 300;
inline constexpr float GEAR_EXP_RATE_MATERIAL = 0.8f;
inline constexpr int HERO_FRAGMENT_EXCHANGE = 60;
inline constexpr int RETIRE_COMMON_HERO_DUST = 5;
inline constexpr int RETIRE_COMMON_HERO_TOKEN = 160;
inline constexpr int GEM_COST_RESET_HERO = 20;
inline constexpr int GEM_COST_REVERSE_HERO = 500;

// The Fountain of Life.
inline constexpr int STARTING_OPENED_PENTAGRAM = 3;
// From the default of 250 to the maximum of 5000 there are (5000 - 250) / 50 = 95 such steps; keep
// the difference a multiple of the step so that the maximum is met exactly.
inline constexpr int MANA_SHARD_STEP_EXPAND_PENTAGRAM = 50;
inline constexpr int DEFAULT_MANA_SHARD_REQUIRE_EXPAND_PENTAGRAM = 250;
inline constexpr int MAX_MANA_SHARD_REQUIRE_EXPAND_PENTAGRAM = 5000;
inline constexpr int MAX_CAPACITY_PENTAGON = 50;

/// 1 August 2022: day rotations count from it, and the save's instants hold it until they are first set.
inline constexpr double defaultDateMiliseconds = 1'659'312'000'000;
// Derived from the number above so that the two forms cannot drift apart.
inline constexpr DateTime defaultDate = DateTime::FromEpoch(TimeSpan::FromMilliseconds(defaultDateMiliseconds));

}  // namespace qm::StaticValue
