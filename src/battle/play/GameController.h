#pragma once

#include <vector>

#include "data/skills/SkillSimulatorType.h"
#include "engine/scene/Prefab.h"
#include "foundation/Singleton.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

class BaseMode;
class BaseUnit;
class RelicController;
class WarningArea;

using UnitList = std::vector<Ref<BaseUnit>>;

/// The root of a battle scene: it starts the mode, knows every unit on the field and hands out their battle ids.
class GameController final : public Singleton<GameController> {
 public:
  /// Gives the unit a battle id that no other unit of this scene has had or will have.
  void AddUnit(BaseUnit& unit);
  void RemoveUnit(const Node& unitNode);
  /// The registered unit on that node, or null.
  BaseUnit* GetUnit(const Node& unitNode) const;
  BaseUnit* GetUnitByBattleId(int battleId) const;
  UnitList GetAliveUnits(bool isTeamA, bool isOnlyHero) const;
  /// Team A's, then team B's.
  UnitList GetAliveUnits(bool isOnlyHero) const;
  /// In the order of their ids. The dead stay until they have faded.
  const UnitList& ActiveUnits() const { return activeUnits; }
  void SetIdleAllUnits();

  /// `duration` is in real seconds. A call during a slow motion is ignored, and its callback is dropped.
  void SlowMotion(float duration, Callback<> callback = {});

  /// Empty for a shape without a preview.
  static Prefab GetSkillSimulatorPrefab(SkillSimulatorType type);
  /// The battle of that game mode; empty for a mode that has none.
  static Prefab GetModePrefab(GameMode gameMode);

  /// Marks the ground in red and calls back after `time` seconds.
  void ShowWarningArea_Circle(Vec2 position, float radius, float time, Callback<> callback = {});
  /// A level strip across the whole view, `width` thick.
  void ShowWarningArea_Rectangle(Vec2 position, float width, float time, Callback<> callback = {});
  WarningArea& GetWarningArea();

  /// A scene may bring its own; otherwise it is "Prefabs/Game Modes/" + the name of the session's game mode.
  OptionalRef<BaseMode> mode;
  Ref<RelicController> relic;
  Prefab prefabHighlightControl;
  Prefab prefabWarningArea;
  Prefab prefabRelic;
  FIELDS(mode, prefabHighlightControl, prefabWarningArea, prefabRelic)

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Initialize();
  Routine RoutineSlowMotion(float duration);

  UnitList activeUnits;
  std::vector<Ref<WarningArea>> warningArea;
  int currentBattleId = 1;
  Callback<> slowMotionCallback;
  bool flagSlowMotion = false;
};

/// The mode of the battle in this scene.
BaseMode& CurrentMode();

}  // namespace qm
