#pragma once

#include <memory>
#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace qm {

class BaseMode;
class BaseUnit;
struct AttackData;
struct RelicBattleData;
enum class RelicID;

/// Puts the relics held in the maze to work for team A. In a battle without relics all of its hooks do nothing.
class RelicController final : public Component {
 public:
  /// Outside the maze, relics act only if they are handed in before the mode is set up.
  void SetData(const RelicBattleData& relics);
  /// Once both teams stand.
  void Initialize(BaseMode& battle);
  void OnBeginBattle();
  void OnEndGame();
  void ReloadTeamStats();

  std::vector<StatModifier> GetModifiers(const BaseUnit& unit) const;
  /// Whether that unit was picked for a relic that favours only some.
  bool IsReceivedBuff(RelicID relicId, int battleId) const;

  /// After every hit that the defender survives.
  void OnUnitTakeAttack(const AttackData& atkData, BaseUnit& defender);
  /// On a hero's first ultimate.
  void ActiveManaFlow(BaseUnit& unit);
  /// On a fatal hit. True if the unit is saved.
  bool ActiveAngelProtection(BaseUnit& unit);

  Prefab prefabEarth;
  Prefab prefabMeteor;
  Prefab fxMeteorImpact;
  FIELDS(prefabEarth, prefabMeteor, fxMeteorImpact)

 private:
  /// 0 for a relic that is not held.
  float Value(RelicID id) const;
  void ResetValues();
  void PickWrathOfNatureTarget();
  void PickCourageTargets();
  void AddRingModifiers(std::vector<StatModifier>& modifiers) const;

  void ScheduleBlessing();
  void RefreshHeroes();
  void HinderEnemyHeroes();
  void Regenerate(BaseUnit& unit) const;
  void CastEarthquake();
  void CastMeteor();
  void LandMeteor(Vec2 point);

  Routine RoutineBattleTimer();
  Routine RoutineManaFlow(Ref<BaseUnit> unit, float energy);
  Routine RoutineAngelProtection(Ref<BaseUnit> unit);

  Ref<BaseMode> mode;
  std::shared_ptr<const RelicBattleData> data;
  Ref<Node> objMeteor;
  int battleTimer = 0;
  int wrathOfNatureTarget = -1;
  int ringOfPower = 0;
  std::vector<int> courageTargets;
  std::vector<int> angelProtectionActived;
};

}  // namespace qm
