/*
 * Small rules and text helpers for names, colours, rates and rarities. The rarity and gear lookups
 * share one scheme: a constant table of ascending bands, from which `BandOf` picks the row for a
 * key.
 */
#include "data/GameUtils.h"

#include <fmt/format.h>

#include "data/GameConfig.h"
#include "data/Tables.h"
#include "engine/core/Random.h"
#include "foundation/enums/GameModeType.h"

namespace qm::GameUtils {
namespace {

constexpr Color kRateYellow = Color::FromBytes(255, 235, 4);

using enum Rarity;

constexpr std::string_view PATH_RANDOM_NAME = "Json/random_name";

// One row of a lookup. Its value holds for keys up to `upTo` that earlier rows have not covered,
// so rows must stay in ascending order.
template <class Key, class Value>
struct Band {
  Key upTo;
  Value value;
};

bool IsNickNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool IsValidNickName(std::string_view name) {
  // Both limits are inclusive, so 3 and 16 characters pass. Only ASCII letters, digits, '_' and
  // '-' are let through, so a valid name has one byte per character.
  return Count(name) >= NICKNAME_MIN_LENGTH && Count(name) <= NICKNAME_MAX_LENGTH && AllOf(name, IsNickNameCharacter);
}

std::string GetRandomName() {
  // Read once, on the first call; an empty list gives an empty name.
  static const std::vector<std::string> randomNames = [] {
    std::vector<std::string> names;
    LoadRows(PATH_RANDOM_NAME, names);
    return names;
  }();
  return randomNames.empty() ? "" : Random::Pick(randomNames);
}

std::string GetColorHexCode(Color color) {
  // Clamping keeps each channel within two hex digits, and alpha is dropped. The bytes 255, 235, 4
  // give FFEB04.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Colored(std::string_view text, Color color) {
  return Format("<color=#{0}>{1}</color>", GetColorHexCode(color), text);
}

bool IsModeConsumeStamina(GameMode mode) { return IsCampaignMode(mode) || IsRaidMode(mode); }

Rarity GetRarityByLevel(int level) {
  // Level 90 lies past 80 and within 100, so it is Elite.
  static constexpr Band<int, Rarity> kBands[] = {
      {60, Rare},           {80, RarePlus},    {100, Elite},        {120, ElitePlus},  {140, Legendary},
      {160, LegendaryPlus}, {180, Mythical},   {200, MythicalPlus}, {240, Ascended_1}, {260, Ascended_2},
      {280, Ascended_3},    {300, Ascended_4}, {320, Ascended_5}};
  return BandOf(kBands, level).value;
}

// Together with `GetMaxGearRarity` this frames the gear for a hero: ElitePlus gives Rare here and
// Elite there.
Rarity GetMinGearRarity(Rarity heroRarity) {
  static constexpr Band<Rarity, Rarity> kBands[] = {
      {Legendary, Rare}, {MythicalPlus, Elite}, {Ascended_3, Legendary}, {Ascended_5, Mythical}};
  return BandOf(kBands, heroRarity).value;
}

Rarity GetMaxGearRarity(Rarity heroRarity) {
  static constexpr Band<Rarity, Rarity> kBands[] = {
      {Elite, Rare}, {Legendary, Elite}, {Mythical, Legendary}, {Ascended_5, Mythical}};
  return BandOf(kBands, heroRarity).value;
}

int GetMaxLevelGear(Rarity gearRarity) {
  static constexpr Band<Rarity, int> kBands[] = {{Common, 3}, {RarePlus, 6}, {ElitePlus, 12}, {Mythical, 15}};
  return BandOf(kBands, gearRarity).value;
}

std::string ToStringRate(float rate, ColorRate color) {
  if (color == ColorRate::None) return Format("{0}%", rate * 100);
  // Green is read from the configuration at each call, so a change to it shows in the next text;
  // yellow is fixed.
  const Color shade = color == ColorRate::Green ? GameConfig::Instance().colorGreen : kRateYellow;
  return Format("<color=#{0}>{1}%</color>", GetColorHexCode(shade), rate * 100);
}

}  // namespace qm::GameUtils
