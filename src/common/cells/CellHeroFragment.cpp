/*
 * Chooses between a specific hero's fragments and a random one's by whether the id is `None`, then
 * marks the tier and shows the faction if there is one.
 */
#include "common/cells/CellHeroFragment.h"

#include "data/GameData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Image.h"
#include "foundation/enums/HeroID.h"

namespace qm {

REGISTER(CellHeroFragment)

void CellHeroFragment::Load(HeroID id, FactionType faction, bool isElite) {
  const StaticUnitData& units = StaticTable<StaticUnitData>();
  const bool isRandom = id == HeroID::None;
  const HeroData* hero = isRandom ? nullptr : units.GetHeroData(id);
  // With an unknown id the steps below still run, but on a hidden cell.
  SetActive(isRandom || hero);
  groupRandom->SetActive(isRandom);
  groupSpecific->SetActive(!isRandom);
  if (hero) {
    // The hero's own faction replaces the argument, so the icon below serves both cases.
    faction = hero->factionType();
    icHero->SetPicture(hero->avatar());
    objSpecificRare->SetActive(hero->tier() == Tier::SR);
    objSpecificElite->SetActive(hero->tier() == Tier::SSR);
  } else {
    objRandomRare->SetActive(!isElite);
    objRandomElite->SetActive(isElite);
  }

  const FactionData* factionData = faction == FactionType::None ? nullptr : units.GetFactionData(faction);
  icFaction->SetActive(factionData != nullptr);
  if (factionData) icFaction->SetPicture(factionData->icon);
}

}  // namespace qm
