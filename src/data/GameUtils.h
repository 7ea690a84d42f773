#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct BattleGearData;
struct BattleHeroData;
struct TeamData;

NAMED_ENUM(RandomTeamDifficulty, ByLevel, Easy, Normal, Hard);

enum class ColorRate { None, Green, Yellow };

namespace GameUtils {

inline constexpr int NICKNAME_MIN_LENGTH = 3;
inline constexpr int NICKNAME_MAX_LENGTH = 16;

bool IsValidNickName(std::string_view name);
std::string GetRandomName();
/// "RRGGBB".
std::string GetColorHexCode(Color color);
/// 0.075 is "7.5%", in the rate's colour.
std::string ToStringRate(float rate, ColorRate color = ColorRate::None);
/// `text` inside a colour tag.
std::string Colored(std::string_view text, Color color);
bool IsModeConsumeStamina(GameMode mode);

/// Five opposing heroes, strengthened by gear, then levels, then a bonus until their battle power reaches `power`.
/// A `levelCap` of 0 is no cap.
TeamData CreateRandomTeam(float power, RandomTeamDifficulty difficulty, bool isDuplicateHeroes, int levelCap = 0);
/// Likewise for one hero; `None` draws one.
BattleHeroData CreateRandomHero(float power, HeroID id = {}, int levelCap = 0);

int GetMinLevelByPower(float power, int heroes);
Rarity GetRarityByLevel(int level);
Rarity GetMinGearRarity(Rarity heroRarity);
Rarity GetMaxGearRarity(Rarity heroRarity);
int GetMaxLevelGear(Rarity gearRarity);
/// A gear for each of the six slots, at level 0 and with newly drawn options.
std::vector<BattleGearData> GetRandomGears(AttributeType attribute, Rarity rarity);

}  // namespace GameUtils

}  // namespace qm
