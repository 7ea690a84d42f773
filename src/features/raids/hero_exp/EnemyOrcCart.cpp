/*
 * Gives the escorted cart raised max hp and defence, and sends its hp to the raid panel.
 */
#include "features/raids/hero_exp/EnemyOrcCart.h"

#include "battle/play/hud/UIGamePlay.h"
#include "features/raids/hero_exp/MapExp.h"
#include "features/raids/hero_exp/UIModeHeroExp.h"

namespace qm {

REGISTER(EnemyOrcCart)
REGISTER(MapExp)

void EnemyOrcCart::Renew() {
  BaseEnemy::Renew();
  ReloadStats();
  // The hp is filled only after the stats reload, so it takes the new maximum.
  hp = stats.maxHp;
  UpdateHealthBar();
}

void EnemyOrcCart::LoadPermanentModifiers() {
  BaseEnemy::LoadPermanentModifiers();
  AddModifier({{StatModifierType::ScaleMaxHp, 3.5f}, {StatModifierType::ScaleDef, 2}});
}

void EnemyOrcCart::UpdateHealthBar() {
  UIGamePlay::Instance().GetPanel<UIModeHeroExp>().UpdateOrcCartHp(hp, stats.maxHp);
}

}  // namespace qm
