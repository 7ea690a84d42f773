#pragma once

#include "battle/core/unit/BaseBoss.h"

namespace qm {

struct FactionBossData;
class UIModeFactionBoss;

/// A boss of the faction-boss challenge: big, alone in team B (or with its own summons), its health and name on the
/// HUD's panel, and its skills warmed up from the start of the fight.
class BaseBossFaction : public BaseBossDual {
 public:
  static constexpr float SCALE = 1.44f;

  void OnCreate() override;
  void OnBeginBattle() override;
  void Die() override;
  void UpdateHealthBar() override;

  /// The row of the challenge's table.
  const FactionBossData& bossData() const;

 protected:
  const EnemyData* FindEnemyData() const override;
  void Renew() override;
  void LoadIconBoss();
  /// Shows the panel of the HUD with the boss's health, icon and name.
  void ShowOnPanel();
  /// Null outside the challenge, where the boss keeps a bar over its head.
  static UIModeFactionBoss* Panel();
};

}  // namespace qm
