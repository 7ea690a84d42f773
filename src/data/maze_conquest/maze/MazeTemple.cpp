/*
 * Applies a temple blessing to the heroes' hp and energy in the maze. ApplyBlessing picks one of
 * three helpers, which change the heroes through the roster's lists and return the text for the
 * player, and then marks the roster as changed. Both hp and energy are kept as shares from 0 to 1,
 * and the sizes of healing and energy come from the Temple's values in ModeMazeData.
 */
#include "data/maze_conquest/maze/MazeTemple.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/units/HeroData.h"
#include "engine/core/Lists.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

// Energy is stored as a share, but the temple's value and the message count in thousandths.
constexpr float kEnergyScale = 1000;

float HpOf(const UserHero& hero) { return hero.GetHpRemaining(GameMode::Maze); }

float TempleValue(int position) { return ModeMazeData::Get().GetBlockValue(MazeBlockType::Temple, position); }

// Leaves out the fallen, so healing and energy cannot bring a hero back; that is left to Revive.
UserHeroList AliveHeroes() {
  return Filtered(HeroRoster::GetAcquiredHeroes(), [](const auto& hero) { return HpOf(*hero) > 0; });
}

/// The fallen, strongest first; with none fallen, the most wounded, strongest first among equals.
std::string Revive() {
  UserHeroList heroes = HeroRoster::GetAcquiredHeroes();
  UserHeroList fallen = Filtered(heroes, [](const auto& hero) { return HpOf(*hero) <= 0; });
  const bool isReviving = !fallen.empty();
  UserHeroList& candidates = isReviving ? fallen : heroes;
  std::ranges::stable_sort(candidates, [](const auto& a, const auto& b) {
    // Hp comes before power, so among the wounded a weak hero at 0.2 is chosen over a strong one
    // at 0.5. Power decides between equal hp, as with several heroes at 0.
    if (HpOf(*a) != HpOf(*b)) return HpOf(*a) < HpOf(*b);
    return a->GetCombatPower() > b->GetCombatPower();
  });
  // Reached when the roster is empty, since without fallen heroes the candidates are the whole
  // roster. This check must precede front().
  if (candidates.empty()) return {};
  UserHero& chosen = *candidates.front();
  chosen.SetHpRemaining(GameMode::Maze, 1);
  const std::string name = chosen.sourceData() ? chosen.sourceData()->heroName : std::string();
  return isReviving ? Localize("Your hero <color=yellow>{0}</color> was be revived", name)
                    : Localize("Your hero <color=yellow>{0}</color> was be fully healed", name);
}

std::string Heal() {
  const float share = TempleValue(0);
  // Capped at full hp: 0.8 with a share of 0.5 ends at 1, not 1.3.
  for (const auto& hero : AliveHeroes()) hero->SetHpRemaining(GameMode::Maze, std::min(HpOf(*hero) + share, 1.0f));
  return Localize("All alive heroes have been healed for {0} HP", GameUtils::ToStringRate(share, ColorRate::Green));
}

std::string RestoreEnergy() {
  const int energy = TruncateToInt(TempleValue(1));
  for (const auto& hero : AliveHeroes()) {
    // Rounding to whole thousandths first keeps float residue from building up: 0.25 becomes 250,
    // and with 300 added is stored as 0.55.
    const int now = RoundToInt(hero->GetEnergyRemaining(GameMode::Maze) * kEnergyScale);
    hero->SetEnergyRemaining(GameMode::Maze, std::clamp((now + energy) / kEnergyScale, 0.0f, 1.0f));
  }
  return Localize("All alive heroes have been restored for {0} Energy", energy);
}

}  // namespace

std::string MazeTemple::ApplyBlessing(MazeTempleBlessing blessing) {
  std::string message;
  switch (blessing) {
    case MazeTempleBlessing::Revive: message = Revive(); break;
    case MazeTempleBlessing::Heal: message = Heal(); break;
    case MazeTempleBlessing::Energy: message = RestoreEnergy(); break;
  }
  HeroRoster::MarkDataChanged();
  return message;
}

}  // namespace qm
