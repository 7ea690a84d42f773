/*
 * Judges a finished battle against one mission's condition and builds the text that describes that
 * condition. Each rule is a small class that reads the battle report, compares a figure from it
 * with the requirement and keeps nothing between battles, while the counting helpers above the
 * rules do the work they share. Victory is the only rule that reads the battle's outcome; the
 * others judge their own figure whether it was won or lost. Descriptions fill a localized format
 * with the requirement, or with trait names from the unit tables and inline sprite tags.
 */
#include "data/maze_conquest/conquest/ConquestMissionData.h"

#include "data/GameData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/OrderedMap.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

using Battle = ConquestBattleReport;
using Hero = ConquestBattleReport::Hero;

// A trait without an entry gives an empty string, so the description simply has no picture. The
// test must come before `at`, which expects the key to exist.
template <class Trait>
std::string SpriteTag(const OrderedMap<Trait, int>& sprites, Trait trait) {
  return sprites.contains(trait) ? Format("<sprite={0}>", sprites.at(trait)) : std::string();
}

// These overloads let `Describe` name any kind of trait. The trait needs a row in the unit table,
// because the result of the lookup is dereferenced directly.
std::string NameOf(FactionType type) { return StaticTable<StaticUnitData>().GetFactionData(type)->GetFactionName(); }
std::string NameOf(AttributeType type) {
  return StaticTable<StaticUnitData>().GetAttributeData(type)->GetNameShorten();
}
std::string NameOf(RoleType type) { return StaticTable<StaticUnitData>().GetRoleData(type)->GetName(); }

// The pointer to member picks which trait is compared, so one function serves faction, attribute
// and role.
template <class Trait>
int CountWith(const Battle& battle, Trait Hero::* trait, Trait wanted) {
  return CountIf(battle.startingHeroes, [&](const Hero& hero) { return hero.*trait == wanted; });
}

// Heroes of Human, Human and Beast count as 2, since a value already seen is not added again.
// `None` counts as a value like the rest.
template <class Trait>
int CountDistinct(const Battle& battle, Trait Hero::* trait) {
  std::vector<Trait> seen;
  for (const Hero& hero : battle.startingHeroes) AddUnique(seen, hero.*trait);
  return Count(seen);
}

struct ConquestMission_Victory final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override { return battle.isWon; }
};

// Looks at the starting heroes alone; one death fails it, and an empty list passes.
struct ConquestMission_PerfectWin final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override { return !AnyOf(battle.startingHeroes, &Hero::isDead); }
};

// One hero must reach the requirement alone. With a requirement of 2, two heroes with one kill
// each do not pass.
struct ConquestMission_MultiKills final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override {
    return AnyOf(battle.startingHeroes, [this](const Hero& hero) { return hero.heroKills >= requirement; });
  }
};

// The requirement is an upper limit here: 2 allows zero, one or two deaths.
struct ConquestMission_MaxAllyDead final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override {
    return CountIf(battle.startingHeroes, &Hero::isDead) <= requirement;
  }
};

// Casts are added up over the whole team. With a limit of 10, casts of 4, 3 and 3 pass, while 4, 4
// and 3 fail.
struct ConquestMission_MaxUseUltimate final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override {
    return SumOf(battle.startingHeroes, &Hero::ultimateCasts) <= requirement;
  }
};

// The limit itself still passes: with 45, a battle of 45 seconds counts and one of 46 does not.
struct ConquestMission_MaxBattleTime final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override { return battle.seconds <= requirement; }
};

struct ConquestMission_DifferentFaction final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override {
    return CountDistinct(battle, &Hero::faction) >= requirement;
  }
};

struct ConquestMission_DifferentRole final : ConquestMissionData {
  bool IsCompleteMission(const Battle& battle) const override {
    return CountDistinct(battle, &Hero::role) >= requirement;
  }
};

// Shared wording for the missions that ask for a number of heroes with one trait. Both formats
// receive the count, the name and the icon in that order; a requirement below 2 takes the singular
// one.
struct DeployMission : ConquestMissionData {
  template <class Trait>
  std::string Describe(Trait trait) const {
    return Localize(requirement < 2 ? formatDescription : formatDescriptionPlural, requirement, NameOf(trait),
                    GetIconDescription(trait));
  }

  std::string formatDescriptionPlural;
  FIELDS(formatDescriptionPlural)
};

struct ConquestMission_DeployFaction final : DeployMission {
  std::string GetDescription() const override { return Describe(factionRequire); }
  bool IsCompleteMission(const Battle& battle) const override {
    return CountWith(battle, &Hero::faction, factionRequire) >= requirement;
  }

  FactionType factionRequire = FactionType::None;
  FIELDS(factionRequire)
};

struct ConquestMission_DeployAttribute final : DeployMission {
  std::string GetDescription() const override { return Describe(attributeRequire); }
  bool IsCompleteMission(const Battle& battle) const override {
    return CountWith(battle, &Hero::attribute, attributeRequire) >= requirement;
  }

  AttributeType attributeRequire = AttributeType::None;
  FIELDS(attributeRequire)
};

// Each role must reach the requirement by itself, so with 1 a team needs at least one hero of
// each. The text receives name, icon, name, icon and no count, so its format cannot show the
// requirement.
struct ConquestMission_DeployRole final : ConquestMissionData {
  std::string GetDescription() const override {
    return Localize(formatDescription, NameOf(role_1), GetIconDescription(role_1), NameOf(role_2),
                    GetIconDescription(role_2));
  }
  bool IsCompleteMission(const Battle& battle) const override {
    return CountWith(battle, &Hero::role, role_1) >= requirement &&
           CountWith(battle, &Hero::role, role_2) >= requirement;
  }

  RoleType role_1 = RoleType::None;
  RoleType role_2 = RoleType::None;
  FIELDS(role_1, role_2)
};

// The subclasses differ only in the line they ask for. Like the two-role mission, the description
// passes no count.
struct LineMission : ConquestMissionData {
  std::string GetDescription() const override {
    return Localize(formatDescription, NameOf(factionRequire), GetIconDescription(factionRequire));
  }
  bool IsMetIn(const Battle& battle, bool isFrontLine) const {
    // Both conditions must hold for the same hero. A Human at the back and a Beast in front do not
    // make a Human on the front line.
    const auto counts = [&](const Hero& hero) {
      return hero.faction == factionRequire && hero.isFrontLine == isFrontLine;
    };
    return CountIf(battle.startingHeroes, counts) >= requirement;
  }

  FactionType factionRequire = FactionType::None;
  FIELDS(factionRequire)
};

struct ConquestMission_FactionOnFrontline final : LineMission {
  bool IsCompleteMission(const Battle& battle) const override { return IsMetIn(battle, true); }
};

struct ConquestMission_FactionOnBackline final : LineMission {
  bool IsCompleteMission(const Battle& battle) const override { return IsMetIn(battle, false); }
};

}  // namespace

// The rule classes live in an unnamed namespace, so other files cannot refer to them by type and
// use them through `ConquestMissionData`.
REGISTER(ConquestMission_Victory)
REGISTER(ConquestMission_PerfectWin)
REGISTER(ConquestMission_MultiKills)
REGISTER(ConquestMission_MaxAllyDead)
REGISTER(ConquestMission_MaxUseUltimate)
REGISTER(ConquestMission_MaxBattleTime)
REGISTER(ConquestMission_DifferentFaction)
REGISTER(ConquestMission_DifferentRole)
REGISTER(ConquestMission_DeployFaction)
REGISTER(ConquestMission_DeployAttribute)
REGISTER(ConquestMission_DeployRole)
REGISTER(ConquestMission_FactionOnFrontline)
REGISTER(ConquestMission_FactionOnBackline)

std::string ConquestMissionData::GetDescription() const { return Localize(formatDescription, requirement); }

std::string ConquestMissionData::GetIconDescription(AttributeType attribute) {
  using enum AttributeType;
  return SpriteTag({{Strength, 4}, {Agility, 5}, {Intelligence, 6}}, attribute);
}

// Human gives "<sprite=0>". A faction outside these three, `None` included, gives an empty string.
std::string ConquestMissionData::GetIconDescription(FactionType faction) {
  using enum FactionType;
  return SpriteTag({{Human, 0}, {Nature, 1}, {Beast, 2}}, faction);
}

std::string ConquestMissionData::GetIconDescription(RoleType role) {
  using enum RoleType;
  return SpriteTag({{Warrior, 13}, {Tank, 12}, {Assassin, 10}, {Ranger, 7}, {Mage, 3}, {Support, 11}}, role);
}

}  // namespace qm
