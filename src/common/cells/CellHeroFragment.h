#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

class Image;

/// The fragments of one hero, or of one that is still to be drawn: "UI/Cells/CellHeroFragment".
class CellHeroFragment final : public Component {
 public:
  /// `faction` and `isElite` count only without an `id`. An unknown id hides the cell.
  void Load(HeroID id, FactionType faction, bool isElite);

 private:
  Ref<Node> groupRandom, objRandomRare, objRandomElite;
  Ref<Node> groupSpecific, objSpecificRare, objSpecificElite;
  Ref<Image> icHero, icFaction;
  FIELDS(groupRandom, objRandomRare, objRandomElite, groupSpecific, objSpecificRare, objSpecificElite, icHero,
         icFaction)
};

}  // namespace qm
