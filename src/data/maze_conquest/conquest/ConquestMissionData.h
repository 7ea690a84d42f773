#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

NAMED_ENUM(ConquestMissionID, VICTORY = 0, A_HERO_KILL_X2 = 1, HERO_HUMAN_X1 = 5, HERO_HUMAN_X2, HERO_NATURE_X1 = 10,
           HERO_NATURE_X2, HERO_BEAST_X1 = 15, HERO_BEAST_X2, HERO_DARK_X1 = 20, HERO_LIGHT_X1 = 25,
           HERO_WARRIOR_AND_ASSASSIN_X1 = 30, HERO_WARRIOR_AND_RANGER_X1, HERO_WARRIOR_AND_MAGE_X1,
           HERO_WARRIOR_AND_SUPPORTER_X1, HERO_MAGE_AND_ASSASSIN_X1, HERO_MAGE_AND_RANGER_X1,
           HERO_ASSASSIN_AND_SUPPORT_X1, HERO_DIFFERENT_ROLE_X3 = 50, HERO_STRENGTH_X1 = 60, HERO_STRENGTH_X2,
           HERO_AGILITY_X1 = 65, HERO_AGILITY_X2, HERO_INTELLIGENCE_X1 = 70, HERO_INTELLIGENCE_X2,
           HERO_DIFFERENT_FACTION_X3 = 100, MAX_HERO_DEAD_X2, MAX_USE_ULTIMATE_X10 = 105, MAX_USE_ULTIMATE_X12,
           MAX_BATTLE_TIME_X45_SECOND = 110, MAX_BATTLE_TIME_X60_SECOND, ALL_HEROES_ALIVE = 115,
           HERO_HUMAN_AT_FRONTLINE_X1 = 120, HERO_NATURE_AT_FRONTLINE_X1, HERO_BEAST_AT_FRONTLINE_X1,
           HERO_DARK_AT_FRONTLINE_X1, HERO_LIGHT_AT_FRONTLINE_X1, HERO_HUMAN_AT_BACKLINE_X1 = 130,
           HERO_NATURE_AT_BACKLINE_X1, HERO_BEAST_AT_BACKLINE_X1, HERO_DARK_AT_BACKLINE_X1, HERO_LIGHT_AT_BACKLINE_X1);

/// All that the missions ask about a finished battle.
struct ConquestBattleReport {
  struct Hero {
    FactionType faction = FactionType::None;
    AttributeType attribute = AttributeType::None;
    RoleType role = RoleType::None;
    bool isFrontLine = false;
    bool isDead = false;
    int heroKills = 0;
    int ultimateCasts = 0;
  };

  bool isWon = false;
  int seconds = 0;
  std::vector<Hero> startingHeroes;
};

/// A condition that earns a star. Each rule is a class that the table names.
class ConquestMissionData : public Polymorphic {
 public:
  ConquestMissionID id = ConquestMissionID::VICTORY;
  bool isNotAvailableStageBoss = false;
  int poolIndex = 0;      ///< Which of a stage's three missions it can be.
  int categoryIndex = 0;  ///< A draw picks the category first, so large families do not crowd out small ones.
  int requirement = 0;
  std::string formatDescription;

  virtual std::string GetDescription() const;
  virtual bool IsCompleteMission(const ConquestBattleReport& battle) const = 0;

  // An inline picture for rich text, or nothing.
  static std::string GetIconDescription(AttributeType attribute);
  static std::string GetIconDescription(FactionType faction);
  static std::string GetIconDescription(RoleType role);

  FIELDS(id, isNotAvailableStageBoss, poolIndex, categoryIndex, requirement, formatDescription)
};

}  // namespace qm
