#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

/// The faction that `type` beats: Human beats Beast, Beast Nature, Nature Human, and Dark and Light each other. None
/// for None.
FactionType FactionBeatenBy(FactionType type);
/// The faction that beats `type`, or None.
FactionType FactionBeating(FactionType type);

struct FactionData {
  // By a team's faction bonus, from 1.
  static constexpr std::array FACTION_BONUS_ATTACK{0.05f, 0.07f, 0.09f, 0.12f};
  static constexpr std::array FACTION_BONUS_HP{0.05f, 0.07f, 0.09f, 0.12f};

  FactionType type = FactionType::None;
  std::string factionName;
  Picture icon;
  Picture bg;
  Color color;
  Picture icFactionBonus_3;
  Picture icFactionBonus_5;
  Picture summonBanner;
  Picture summonCardBack;
  Picture summonCardFrontBg;
  Picture summonCardDeco;
  Picture galleryFrame;
  Picture baseGrounded;
  /// Dark only: one for each Dark hero of a team, and a sixth for a team of five.
  std::vector<StatModifier> factionalBonuses;
  FIELDS(type, factionName, icon, bg, color, icFactionBonus_3, icFactionBonus_5, summonBanner, summonCardBack,
         summonCardFrontBg, summonCardDeco, galleryFrame, baseGrounded, factionalBonuses)

  std::string GetFactionName() const;
  FactionType GetFactionWeakerThanMe() const;
  FactionType GetFactionStrongerThanMe() const;
  std::string GetDescription() const;
};

class StaticFactionData : public std::vector<FactionData> {
 public:
  const FactionData* GetData(FactionType type) const;
};

}  // namespace qm
