/*
 * Owns the battle's shared services: the mode and the relics, the registry of active units, slow
 * motion and the warning areas. On the first frame it takes the mode placed in the scene or
 * instantiates one by name, then lets it set itself up. Units enter the registry through AddUnit,
 * which gives them the battleId that events and lookups use; the team lists belong to the mode,
 * and GetAliveUnits reads those instead. Slow motion changes global time settings and has to put
 * them back.
 */
#include "battle/play/GameController.h"

#include <algorithm>
#include <iterator>

#include "battle/core/map/CameraController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/WarningArea.h"
#include "battle/relics/RelicController.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameModeType.h"

namespace qm {
namespace {

constexpr float kSlowMotionScale = 0.3f;
constexpr float kPhysicsStepSeconds = 0.02f;

std::string ModePath(GameMode gameMode) { return "Prefabs/Game Modes/" + ToString(gameMode); }

}  // namespace

REGISTER(GameController)

BaseMode& CurrentMode() { return *GameController::Instance().mode; }

void GameController::OnCreate() {
  // A mode that comes with the scene knows better than the session, which still describes the last battle.
  const GameMode gameMode = mode ? mode->type : DynamicValue::gameMode;
  Time::SetTargetFrameRate(IsLobbyMode(gameMode) ? 30 : 60);
  // Has to exist before Initialize, because the mode initializes the relics during its own set-up.
  if (!relic) relic = &prefabRelic.Instantiate<RelicController>(this);
}

void GameController::OnFirstFrame() { Initialize(); }

void GameController::OnDestroy() {
  // The physics step is global and would outlive this object if it went away in the middle of slow
  // motion, before the routine could restore it.
  if (flagSlowMotion) Time::SetFixedDelta(kPhysicsStepSeconds);
}

void GameController::Initialize() {
  if (!mode) mode = &Prefab(ModePath(DynamicValue::gameMode)).Instantiate<BaseMode>(this);
  mode->Initialize();
  // After the mode's set-up, which is where the map is created and the camera gets its margins.
  CameraController::Instance().ResizeCamera(false);
}

void GameController::AddUnit(BaseUnit& unit) {
  if (std::erase(activeUnits, &unit) > 0) {
    // A unit that is added again is logged, moved to the end and given a new id; its old id no
    // longer finds it.
    DebugCustom::LogError("[ADD UNIT] Key already exist: {0}", unit.GetHierarchyName());
  }
  activeUnits.push_back(&unit);
  unit.battleId = currentBattleId++;
}

void GameController::RemoveUnit(const Node& unitNode) {
  // Entries whose unit no longer exists are cleared out along with the one asked for.
  const auto isGone = [&](const Ref<BaseUnit>& unit) { return !unit || &unit->GetNode() == &unitNode; };
  if (std::erase_if(activeUnits, isGone) == 0) DebugCustom::LogError("[REMOVE UNIT] Not found: {0}", unitNode.Name());
}

BaseUnit* GameController::GetUnit(const Node& unitNode) const {
  for (BaseUnit* unit : activeUnits) {
    if (unit && &unit->GetNode() == &unitNode) return unit;
  }
  DebugCustom::Log("[GET UNIT] Not found: {0}", unitNode.Name());
  return nullptr;
}

BaseUnit* GameController::GetUnitByBattleId(int battleId) const {
  for (BaseUnit* unit : activeUnits) {
    if (unit && unit->battleId == battleId) return unit;
  }
  // A miss is not logged here, unlike in GetUnit; callers such as OnUnitDie simply check for null.
  return nullptr;
}

// Asked many times in every step, so the list is given room for the whole team at once.
UnitList GameController::GetAliveUnits(bool isTeamA, bool isOnlyHero) const {
  const UnitList& team = mode->Team(isTeamA);
  UnitList alive;
  alive.reserve(team.size());
  std::ranges::copy_if(team, std::back_inserter(alive), [isOnlyHero](BaseUnit* unit) {
    return unit && !unit->isDead() && (!isOnlyHero || dynamic_cast<BaseHero*>(unit));
  });
  return alive;
}

UnitList GameController::GetAliveUnits(bool isOnlyHero) const {
  UnitList units = GetAliveUnits(true, isOnlyHero);
  Append(units, GetAliveUnits(false, isOnlyHero));
  return units;
}

void GameController::SetIdleAllUnits() {
  // A copy, so that units may leave the registry while they are being reset.
  for (BaseUnit* unit : UnitList(activeUnits)) {
    if (!unit || unit->isDead()) continue;
    // One unit's fault must not leave the others fighting after the end.
    Guarded([&] {
      unit->ResetAction(true);
      if (unit->animationController) unit->animationController->PlayAnimIdle();
    });
  }
}

void GameController::SlowMotion(float duration, Callback<> callback) {
  // A request during slow motion is dropped together with its callback, so that callback does not
  // run.
  if (flagSlowMotion) return;
  slowMotionCallback = std::move(callback);
  Start(RoutineSlowMotion(duration));
}

Routine GameController::RoutineSlowMotion(float duration) {
  flagSlowMotion = true;
  Time::SetScale(kSlowMotionScale);
  // The step shrinks with the scale, from 0.02 to 0.006, so physics still runs 50 steps per real
  // second and movement stays smooth.
  Time::SetFixedDelta(kSlowMotionScale * kPhysicsStepSeconds);

  // Waiting in game time keeps the end from lifting a pause.
  const double endTime = Time::RealNow() + duration;
  do {
    // At scale 0.3 each wait takes about a third of a real second, so the end is rounded up: a
    // duration of 0.5 lasts about 0.67.
    co_await Seconds(0.1f);
  } while (Time::RealNow() < endTime);

  flagSlowMotion = false;
  // Returns to the player's chosen speed, which need not be 1.
  mode->ReloadGameSpeed();
  Time::SetFixedDelta(kPhysicsStepSeconds);
  slowMotionCallback();
}

Prefab GameController::GetModePrefab(GameMode gameMode) { return Prefab::Find(ModePath(gameMode)); }

Prefab GameController::GetSkillSimulatorPrefab(SkillSimulatorType type) {
  if (type == SkillSimulatorType::None) return {};
  return Prefab("Prefabs/Skill Simulators/" + ToString(type));
}

void GameController::ShowWarningArea_Circle(Vec2 position, float radius, float time, Callback<> callback) {
  GetWarningArea().ActiveCircle(position, radius, time, std::move(callback));
}

void GameController::ShowWarningArea_Rectangle(Vec2 position, float width, float time, Callback<> callback) {
  GetWarningArea().ActiveRectangle(position, width, time, std::move(callback));
}

WarningArea& GameController::GetWarningArea() {
  for (WarningArea* area : warningArea) {
    // A finished area is used again, so the list grows only when all are showing. The caller must
    // activate the area before asking for another, or it would be handed the same one.
    if (!area->IsActive()) return *area;
  }
  return *warningArea.emplace_back(&prefabWarningArea.InstantiateHidden<WarningArea>());
}

}  // namespace qm
