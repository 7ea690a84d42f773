/*
 * Shared behaviour for the bosses of one challenge: their data comes from that mode's table, their
 * hit areas are bound to them on creation, and their health goes to a HUD panel when there is one.
 * OnBeginBattle finds a target, fills the panel and then warms up the skills.
 */
#include "battle/enemies/faction/BaseBossFaction.h"

#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/play/hud/UIModeFactionBoss.h"
#include "data/GameData.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "foundation/enums/GameMode.h"

namespace qm {

REGISTER(BaseBossFaction)

void BaseBossFaction::OnCreate() {
  BaseBossDual::OnCreate();
  // A subclass that wants its own callback on an area initializes it again after calling this.
  for (HitBoxDamage* area : GetNode().GetAllInChildren<HitBoxDamage>()) area->Initialize(this);
}

// The cast relies on FindEnemyData, which returns a FactionBossData row or throws.
const FactionBossData& BaseBossFaction::bossData() const { return static_cast<const FactionBossData&>(*enemyData); }

const EnemyData* BaseBossFaction::FindEnemyData() const {
  const auto* modeData = StaticTable<StaticGameModeData>().GetModeData<ModeFactionBossData>(GameMode::FactionBoss);
  if (!modeData) throw ContentError("The faction bosses have no table.");
  const FactionBossData* row = FindIf(modeData->dataBosses, [this](const auto& boss) { return boss.id == enemyId; });
  if (!row) throw ContentError(Format("The faction boss {0} has no row.", enemyId));
  return row;
}

void BaseBossFaction::Renew() {
  BaseBossDual::Renew();
  GetNode().SetLocalScale(SCALE);
}

void BaseBossFaction::OnBeginBattle() {
  BaseBossDual::OnBeginBattle();
  FindNextTarget();
  SetState(BattleState::None);
  ShowOnPanel();
  WarmUpSkills();
}

void BaseBossFaction::ShowOnPanel() {
  if (UIModeFactionBoss* panel = Panel()) panel->GetNode().Show();
  UpdateHealthBar();
  LoadIconBoss();
}

void BaseBossFaction::Die() {
  // The base death runs first, so the bar shows the health that it leaves.
  BaseBossDual::Die();
  UpdateHealthBar();
}

UIModeFactionBoss* BaseBossFaction::Panel() {
  if (!UIGamePlay::Exists()) return nullptr;
  // The cast gives null when the HUD holds another kind of panel.
  return dynamic_cast<UIModeFactionBoss*>(UIGamePlay::Instance().GetPanel());
}

void BaseBossFaction::UpdateHealthBar() {
  UIModeFactionBoss* panel = Panel();
  if (!panel) return BaseBossDual::UpdateHealthBar();
  // The bar over the head is put away so that health is not shown twice.
  if (hpBar) hpBar->Deactive();
  panel->UpdateHpBoss(hp, stats.maxHp);
}

void BaseBossFaction::LoadIconBoss() {
  if (UIModeFactionBoss* panel = Panel()) panel->LoadBossInfo(bossData());
}

}  // namespace qm
