/*
 * Fights a battle between two teams in which nobody is steered. StartGame does not begin the fight
 * but plays the walk-in, and BeginFight follows after a delay with the HUD, the cooldowns and the
 * routines of BaseMode. Each count of the clock passes through UpdateBattleTime, which raises
 * lateGameAttackScale at set marks; GetModeModifiers turns that count into an attack factor. The
 * flag isFightingBoss decides which deaths can end the battle.
 */
#include "battle/play/BaseModeDual.h"

#include <cmath>

#include "battle/core/map/BaseMap.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/relics/RelicController.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"

namespace qm {
namespace {

constexpr float kWalkInDistance = 4;
constexpr float kWalkInSeconds = 2.5f;
// Longer than the walk of 2.5 seconds, so the heroes stand idle for half a second before the
// fight.
constexpr float kIntroSeconds = 3;
/// The seconds left at which all attack doubles.
constexpr std::array kDeathMatchMarks{30, 15, 0};

}  // namespace

BaseMapDual* BaseModeDual::mapDual() const { return dynamic_cast<BaseMapDual*>(map.Get()); }

void BaseModeDual::CreateTeamA() {
  if (DynamicValue::teamA) CreateTeam(*DynamicValue::teamA, true);
}

void BaseModeDual::CreateTeamB() {
  if (DynamicValue::teamB) CreateTeam(*DynamicValue::teamB, false);
}

void BaseModeDual::CreateTeam(const TeamData& team, bool isTeamA) {
  // Needs a map for two teams, as mapDual gives null on others, with a point for each slot index
  // used.
  const Ref<BaseMapDual> field = mapDual();
  const auto& points = isTeamA ? field->teamA_Positions : field->teamB_Positions;
  for (const SlotData& slot : team.slots)
    CreateHero(slot.battleData, slot.index, points.at(slot.index)->Position(), isTeamA);
}

void BaseModeDual::StartGame() { Intro(); }

void BaseModeDual::Intro() {
  BaseMode::Intro();
  for (const TeamID team : {TeamID::A, TeamID::B}) {
    const bool isFromLeft = team == TeamID::A;
    for (BaseHero* hero : GetHeroes(team)) {
      const Vec2 startPoint = hero->Position();
      hero->Face(isFromLeft);
      // The start point is read before the hero is moved: on team A, one whose slot is at x = -3
      // is set to -7 and walks back to -3.
      hero->SetPosition(startPoint + Vec2(isFromLeft ? -kWalkInDistance : kWalkInDistance, 0));
      WalkTo(*hero, startPoint, kWalkInSeconds);
    }
  }
  Delay(kIntroSeconds, [this] { BeginFight(); });
}

void BaseModeDual::BeginFight() {
  // The HUD is initialized before LoadCardSkills fills it.
  OpenHud();
  LoadCardSkills();
  WarmUpHeroSkills();
  StartRoutines();
}

void BaseModeDual::LoadCardSkills() {
  HeroList heroes = GetHeroes(TeamID::A);
  SortBy(heroes, [](BaseHero* hero) { return hero->slotIndex; });
  UIGamePlay::Instance().LoadCardSkills(heroes);
}

Routine BaseModeDual::RoutineTimer() {
  co_await RunClock();
  // If both sides have fallen, team A loses, as it is checked first. If both still stand, the
  // time-out is a defeat.
  CheckAliveUnits();
  EndGame(false);
}

void BaseModeDual::UpdateBattleTime() {
  BaseMode::UpdateBattleTime();
  // Tests the same number that the HUD has just shown, so each mark is met once. A battle shorter
  // than 30 seconds misses the first one.
  if (!Contains(kDeathMatchMarks, totalBattleTime - battleTimer)) return;
  ++lateGameAttackScale;
  DebugCustom::Log("[DeathMatch] Stacks={0}", lateGameAttackScale);
  // The new factor is picked up by reloading stats, here for living heroes of both sides.
  for (BaseUnit* hero : GameController::Instance().GetAliveUnits(true)) hero->ReloadStats();
}

std::vector<StatModifier> BaseModeDual::GetModeModifiers(const BaseUnit&) const {
  if (lateGameAttackScale == 0) return {};
  // Two to the power of the count: 2, 4 and 8 after the first, second and third mark.
  return {{StatModifierType::ScaleAttack, std::ldexp(1.f, lateGameAttackScale)}};
}

void BaseModeDual::OnUnitDie(int battleId) {
  if (!isFightingBoss) {
    CheckAliveUnits();
    relic().ReloadTeamStats();
  } else if (dynamic_cast<BaseBossDual*>(GameController::Instance().GetUnitByBattleId(battleId))) {
    EndGame(true);
  } else {
    LoseWithoutHeroes();
  }
}

void BaseModeDual::CheckAliveUnits() {
  BaseMode::CheckAliveUnits();
  if (!isFightingBoss && GetAliveHeroes(TeamID::B).empty()) EndGame(true);
}

}  // namespace qm
