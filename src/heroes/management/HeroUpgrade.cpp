/*
 * Decides what raising a hero costs, when it is held back, and which gear suits it best. LevelUp
 * reads the cost of the current level, checks it against the player's items, then raises the hero
 * and consumes them. AutoEquip tries each usable gear on a battle copy of the hero and keeps the
 * one with the highest combat power for each slot. The functions hold no state of their own; they
 * work on the hero passed in, the static tables and the player's save.
 */
#include "heroes/management/HeroUpgrade.h"

#include "battle/core/skills/SkillUtils.h"
#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/items/ItemUtils.h"
#include "data/stats/BattleGearData.h"
#include "data/stats/BattleHeroData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

namespace HeroUpgrade {
namespace {

constexpr int kFirstGatedLevel = 60;
constexpr int kFullTeamGateLevel = 160;
/// Percentages on one gear change what a flat value on another is worth, so the choice is made a second time.
constexpr int kAutoEquipPasses = 2;

bool CanWear(const UserGear& gear, const UserHero& hero, GearSlotType slot) {
  return Suits(gear, hero, slot) && HasLevelFor(gear, hero);
}

// Measured on a trial copy, so the hero's real gear is untouched. Whatever the copy wears in the
// same slot comes off first, or both pieces would count.
float GetPowerWith(const UserHero& hero, const UserGear& gear) {
  BattleHeroData trial(hero);
  std::erase_if(trial.gears,
                [&](const BattleGearData& worn) { return worn.gearData()->slot == gear.gearData()->slot; });
  trial.gears.emplace_back(gear);
  return trial.GetStats().GetCombatPower();
}

UserGear* FindBestGear(const UserHero& hero, GearSlotType slot) {
  UserGear* best = nullptr;
  float bestPower = 0;
  for (const auto& gear : SavePart<UserGearData>().acquiredGears) {
    // Gear worn by another hero is never taken away.
    const bool isAtHand = gear->equippedHeroId == UserGear::kNobody || gear->equippedHeroId == hero.id;
    if (!isAtHand || !CanWear(*gear, hero, slot)) continue;
    // Strictly greater, so the first of equally strong gears wins. Null comes back if nothing
    // fits.
    if (const float power = GetPowerWith(hero, *gear); power > bestPower) {
      best = gear.get();
      bestPower = power;
    }
  }
  return best;
}

}  // namespace

LevelCost LevelCost::ToLeave(int level) {
  const StaticUpgradeCostData& costs = StaticTable<StaticUpgradeCostData>();
  return {costs.GetGoldToNextLevel(level), costs.GetExpToNextLevel(level), costs.GetDustToNextLevel(level)};
}

std::vector<RewardData> LevelCost::Items() const {
  return {{ItemType::GOLD, goldNeed}, {ItemType::EXP_HERO, expNeed}, {ItemType::DUST, dustNeed}};
}

bool LevelCost::IsAffordable() const {
  return AllOf(Items(), [](const RewardData& item) { return ItemUtils::GetQuantityHave(item.type) >= item.quantity; });
}

// A hero at level 60 needs 3 owned heroes at the level required for 61; from level 160 on it needs
// 5. The hero counts too if it has reached that level itself. LevelUp checks only cap and cost, so
// the gate is for the caller to ask about.
std::optional<TeamGate> GetClosedGate(const UserHero& hero) {
  if (hero.level < kFirstGatedLevel) return std::nullopt;
  const TeamGate gate{hero.level < kFullTeamGateLevel ? 3 : 5,
                      StaticUpgradeCostData::GetTeamLevelRequireUpgrade(hero.level + 1)};
  const int count = CountIf(HeroRoster::GetOwnHeroes(), [&](const auto& other) { return other->level >= gate.level; });
  return count < gate.heroCount ? std::optional(gate) : std::nullopt;
}

std::optional<SkillGain> GetSkillGainedAt(const HeroData& hero, int level) {
  // What a hero can do from level 1 is not a gain.
  if (level <= 1) return std::nullopt;
  for (int skill = Count(hero.skills) - 1; skill >= 0; --skill) {
    // The position in the list of unlock levels gives the skill level: with unlocks at 1, 21 and
    // 41, reaching 21 is position 1, hence skill level 2.
    const int position = IndexOf(SkillUtils::GetLevelUnlockSkill(hero.tier(), skill), level);
    if (position >= 0) return SkillGain{skill, position + 1};
  }
  return std::nullopt;
}

bool IsAtLevelCap(const UserHero& hero) { return hero.level >= hero.rarityData()->maxLevelUpgrade; }

void LevelUp(UserHero& hero, bool isSponsored) {
  if (IsAtLevelCap(hero)) return;
  // Read before the hero is raised, since afterwards hero.level would give the price of the
  // following level.
  const LevelCost cost = LevelCost::ToLeave(hero.level);
  if (!isSponsored && !cost.IsAffordable()) return;
  hero.LevelUp(1);
  if (isSponsored) {
    for (const RewardData& item : cost.Items()) {
      // Only the shortfall is granted: with 30 in hand and 100 needed, 70 are received and the
      // full 100 consumed below.
      const int64_t missing = item.quantity - ItemUtils::GetQuantityHave(item.type);
      if (missing > 0) ItemUtils::Receive(item.type, missing, "tutorial_upgrade");
    }
  }
  for (const RewardData& item : cost.Items()) ItemUtils::Consume(item.type, item.quantity, "hero_level_up");
}

bool Suits(const UserGear& gear, const UserHero& hero, GearSlotType slot) {
  const GearData& kind = *gear.gearData();
  return kind.slot == slot &&
         (kind.attribute == AttributeType::None || kind.attribute == hero.sourceData()->attributeType);
}

bool HasLevelFor(const UserGear& gear, const UserHero& hero) {
  // Goes by GetLevel(), whereas cap, cost and gate read the `level` field.
  return gear.gearData()->rarityData()->requireLevelEquip <= hero.GetLevel();
}

// Looks only at gear that nobody wears, and asks whether any fits, not whether it is strong.
bool CanFillEmptySlot(const UserHero& hero, GearSlotType slot) {
  return !hero.GetEquippedGearBySlot(slot) && AnyOf(SavePart<UserGearData>().acquiredGears, [&](const auto& gear) {
    return gear->equippedHeroId == UserGear::kNobody && CanWear(*gear, hero, slot);
  });
}

bool AutoEquip(UserHero& hero) {
  std::vector<UserGear*> chosen;
  for (int pass = 0; pass < kAutoEquipPasses; ++pass) {
    chosen.clear();
    for (const GearSlotData& slot : StaticTable<StaticGearData>().slots) {
      if (UserGear* gear = FindBestGear(hero, slot.type)) chosen.push_back(gear);
    }
    // Put on only after every slot has been chosen, so all choices of a pass are judged against
    // the same outfit. The second pass then compares with the first one's gear in place.
    for (UserGear* gear : chosen) hero.ChangeGear(*gear);
  }
  return !chosen.empty();
}

UserHeroList Ranked(const UserHeroList& heroes, bool isFountainFirst) {
  UserHeroList ranked = Filtered(heroes, [](const auto& hero) { return !hero->isRecruit(); });
  SortByDescending(ranked, [=](const auto& hero) {
    // The comparison turns the flag into a sort key: with isFountainFirst, heroes of shared level
    // come first among equals in level; without it, they come after the others.
    return std::tuple(hero->GetLevel(), hero->isSharedLevel == isFountainFirst, hero->rarity, hero->sourceId);
  });
  return ranked;
}

}  // namespace HeroUpgrade

}  // namespace qm
