#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "foundation/enums/Rarity.h"

namespace qm {

NAMED_ENUM(EvolutionRequirementType, None, SameFaction, SameHero);

/// The heroes that evolving from a rarity consumes, and what reversing a hero of that rarity gives back.
struct EvolutionRequirementData {
  EvolutionRequirementType type = EvolutionRequirementType::None;
  Rarity rarity = Rarity::Common;
  int quantity = 0;
  int reverseEliteCopies = 0;
  int reverseRareCards = 0;
  FIELDS(type, rarity, quantity, reverseEliteCopies, reverseRareCards)
};

struct RarityData {
  Rarity type = Rarity::Common;
  std::string rarityName;
  Color textColor;
  Color textOutline;
  Picture bgCell;
  Picture bgCellHero;
  Picture bgFaction;
  Picture icBadge;
  Picture icGem;
  int maxLevelUpgrade = 1;
  EvolutionRequirementData evolutionRequirement;
  EvolutionRequirementData evolutionRequirementSpecial;  ///< For Dark and Light heroes.
  float coefAscended = 1;                                ///< Multiplies hp, attack and defence.
  float R2 = 0;                                          ///< Adds this many of the hero's flat stats.
  FIELDS(type, rarityName, textColor, textOutline, bgCell, bgCellHero, bgFaction, icBadge, icGem, maxLevelUpgrade,
         evolutionRequirement, evolutionRequirementSpecial, coefAscended, R2)

  /// Localised, with its "+" or numeral.
  std::string GetRarityName() const;
};

class StaticRarityData : public std::vector<RarityData> {
 public:
  const RarityData* GetData(Rarity type) const;
};

}  // namespace qm
