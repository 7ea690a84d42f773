#pragma once

#include "battle/play/BaseMode.h"

namespace qm {

class BaseMapDual;

/// Two teams walk in and fight with nobody steered. In the last half minute all attack doubles, three times over.
class BaseModeDual : public BaseMode {
 public:
  /// Null on a map for one team.
  BaseMapDual* mapDual() const;

  void BeginCameraFollow(bool /*isReloadUI*/) override {}
  std::vector<StatModifier> GetModeModifiers(const BaseUnit& unit) const override;

 protected:
  void CreateTeamA() override;
  void CreateTeamB() override;
  void StartGame() override;
  void Intro() override;
  Routine RoutineTimer() override;
  void UpdateBattleTime() override;
  void OnUnitDie(int battleId) override;
  void CheckAliveUnits() override;
  virtual void LoadCardSkills();

  /// Stands each hero on the start point of its slot.
  void CreateTeam(const TeamData& team, bool isTeamA);
  /// What follows the walk-in.
  void BeginFight();

  /// How often the attack has doubled.
  int lateGameAttackScale = 0;
  /// Set by a mode whose team B is a boss: then only that boss's death wins.
  bool isFightingBoss = false;
};

}  // namespace qm
