/*
 * Builds one side of a battle from saved or online hero records and rates it. The constructors
 * fill `slots` with battle snapshots, dropping entries whose index is not a slot. GetModifiers
 * then gathers the team's own modifiers, the faction bonus and the Dark bonuses, and
 * GetBattlePower applies that list to each hero. Nothing is cached, so bonuses follow the current
 * contents of `slots`.
 */
#include "data/stats/TeamData.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/online/HeroDataModel.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

// A slot whose source hero cannot be resolved counts for no faction.
int CountFaction(const TeamData& team, FactionType faction) {
  return CountIf(team.slots, [&](const SlotData& slot) {
    const HeroData* hero = slot.battleData.sourceData();
    return hero && hero->factionType() == faction;
  });
}

// One Dark hero brings the first entry, four bring four, and five bring six. The minimum keeps the
// span inside a shorter list. The Dark row must be loaded, and the span views that row's own list.
std::span<const StatModifier> DarkBonuses(const TeamData& team) {
  const int heroes = CountFaction(team, FactionType::Dark);
  const std::span bonuses = StaticTable<StaticUnitData>().GetFactionData(FactionType::Dark)->factionalBonuses;
  return bonuses.first(std::min(heroes == TeamData::kSlotCount ? heroes + 1 : heroes, Count(bonuses)));
}

}  // namespace

TeamData::TeamData(const SaveTeamData& savedTeamData, GameMode gameMode) : isTeamA(true) {
  for (const auto& [index, heroId] : savedTeamData.heroes) {
    const std::shared_ptr<UserHero> hero = HeroRoster::GetData(heroId);
    if (!hero || !IsSlot(index)) continue;
    BattleHeroData snapshot(*hero);
    snapshot.hpRemaining = hero->GetHpRemaining(gameMode);
    snapshot.energyRemaining = hero->GetEnergyRemaining(gameMode);
    slots.push_back({index, std::move(snapshot)});
  }
}

TeamData::TeamData(bool isTeamA, const HeroTable& heroes) : isTeamA(isTeamA) {
  for (const auto& [key, model] : heroes) {
    // Text that is no number becomes -1, which IsSlot rejects.
    const int index = SaturateToInt(ParseInteger(key).value_or(-1));
    if (IsSlot(index)) slots.push_back({index, BattleHeroData(model)});
  }
}

TeamData::TeamData(const HeroTable& heroes) : TeamData(false, heroes) {
  // Runs after the delegated constructor has filled the slots, since the hp is known only then.
  std::erase_if(slots, [](const SlotData& slot) { return slot.battleData.hpRemaining <= 0; });
}

int TeamData::GetFactionBonus() const {
  using enum FactionType;
  std::array groups{CountFaction(*this, Human), CountFaction(*this, Nature), CountFaction(*this, Beast)};
  // Sorting through reverse iterators puts the largest group first.
  std::sort(groups.rbegin(), groups.rend());
  // Two Human, two Beast and one Light give 2 + 1 = 3 with a second group of 2, so the bonus is 2.
  // Five Light heroes reach 5 with no group at all.
  switch (groups[0] + CountFaction(*this, Light)) {
    case 5: return 4;
    case 4: return 3;
    case 3: return groups[1] == 2 ? 2 : 1;
    default: return 0;
  }
}

std::vector<StatModifier> TeamData::GetModifiers() const {
  std::vector<StatModifier> modifiers = teamModifiers;
  // The bonus tables start at bonus 1, hence the - 1: bonus 2 reads 0.07. A bonus of 0 must not
  // reach them.
  if (const int bonus = GetFactionBonus(); bonus > 0) {
    modifiers.push_back({StatModifierType::AttackPercent, FactionData::FACTION_BONUS_ATTACK[bonus - 1]});
    modifiers.push_back({StatModifierType::MaxHpPercent, FactionData::FACTION_BONUS_HP[bonus - 1]});
  }
  Append(modifiers, DarkBonuses(*this));
  return modifiers;
}

float TeamData::GetBattlePower() const {
  // Built once for the whole team, as the list is the same for each hero.
  const std::vector<StatModifier> modifiers = GetModifiers();
  return SumOf(slots, [&](const SlotData& slot) { return slot.battleData.GetStats(modifiers).GetCombatPower(); });
}

}  // namespace qm
