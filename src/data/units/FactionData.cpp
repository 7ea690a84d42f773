/*
 * Answers which faction beats which and words it for the player. A single table of pairs serves
 * both directions, and GetDescription combines its answers with coloured names taken from the
 * faction rows.
 */
#include "data/units/FactionData.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/Tables.h"
#include "data/units/StaticUnitData.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

using enum FactionType;

// Human, Beast and Nature form a ring with one pair each. Dark and Light need two pairs because
// each beats the other.
constexpr struct {
  FactionType stronger;
  FactionType weaker;
} kAdvantages[] = {{Human, Beast}, {Beast, Nature}, {Nature, Human}, {Dark, Light}, {Light, Dark}};

std::string ColoredName(FactionType type) {
  const FactionData* faction = StaticTable<StaticUnitData>().GetFactionData(type);
  // A faction without a row gives an empty name instead of a null access.
  return faction ? GameUtils::Colored(faction->GetFactionName(), faction->color) : "";
}

}  // namespace

FactionType FactionBeatenBy(FactionType type) {
  const auto* advantage = FindIf(kAdvantages, [&](const auto& pair) { return pair.stronger == type; });
  // A faction that is in no pair, such as None, gets None.
  return advantage ? advantage->weaker : None;
}

FactionType FactionBeating(FactionType type) {
  const auto* advantage = FindIf(kAdvantages, [&](const auto& pair) { return pair.weaker == type; });
  return advantage ? advantage->stronger : None;
}

std::string FactionData::GetFactionName() const { return Localize(factionName); }

FactionType FactionData::GetFactionWeakerThanMe() const { return FactionBeatenBy(type); }

FactionType FactionData::GetFactionStrongerThanMe() const { return FactionBeating(type); }

std::string FactionData::GetDescription() const {
  const FactionType weaker = GetFactionWeakerThanMe();
  const FactionType stronger = GetFactionStrongerThanMe();
  // Dark beats Light and is beaten by Light, so one name serves both roles. Nature beats Human but
  // loses to Beast, so it needs the longer sentence with two names.
  if (weaker == stronger) {
    return Localize("This a {0} hero, they deal more damage to and also receive more damage from {1} heroes.",
                    ColoredName(type), ColoredName(weaker));
  }
  return Localize("This a {0} hero, they deal more damage to {1} and receive more damage from {2} heroes.",
                  ColoredName(type), ColoredName(weaker), ColoredName(stronger));
}

const FactionData* StaticFactionData::GetData(FactionType type) const {
  return FindRow(*this, &FactionData::type, type, "[StaticFactionData] Not found=");
}

}  // namespace qm
