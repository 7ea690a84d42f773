/*
 * Lists the heroes who can enter the maze in a scrolling view. Each showing gathers and sorts them
 * anew, so hp and energy are those of the moment.
 */
#include "features/maze/PopupMazeHeroList.h"

#include <algorithm>
#include <tuple>

#include "common/cells/CellHero.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "engine/core/Lists.h"
#include "engine/ui/ListView.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

UserHeroList MazeHeroes() {
  // A recruit passes only if it belongs to the maze, and a hero of level 0 is left out.
  UserHeroList heroes = Filtered(HeroRoster::GetAcquiredHeroes(), [](const auto& hero) {
    return (!hero->isRecruit() || hero->mode == GameMode::Maze) && hero->GetLevel() > 0;
  });
  // Tuples compare from left to right: at equal mode and sharing, level 20 comes before level 10
  // whatever their power.
  const auto rank = [](const auto& hero) {
    return std::make_tuple(ToInt(hero->mode), hero->isSharedLevel, hero->GetLevel(), hero->GetCombatPower(),
                           ToInt(hero->rarity));
  };
  std::ranges::stable_sort(heroes, [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
  return heroes;
}

}  // namespace

REGISTER(PopupMazeHeroList)

void PopupMazeHeroList::OnShow() {
  // The list is a member because the cell callback reads it by index after this method may have
  // ended.
  heroes = MazeHeroes();
  scroller->Show<CellHero>(this, heroes.size(), [this](CellHero& cell, int index) {
    CellHeroData data(heroes[index]);
    data.ShowVitals(heroes[index]->GetHpRemaining(GameMode::Maze), heroes[index]->GetEnergyRemaining(GameMode::Maze));
    cell.Load(std::move(data));
  });
  scroller->SetScroll(0);
}

}  // namespace qm
