#pragma once

#include "battle/core/unit/BaseUnit.h"

namespace qm {

class ParticleEffect;

/// What the gems raid's heroes guard. It never acts, and every hit takes the same share of its hp, whoever strikes.
class TowerGems final : public BaseUnit {
 public:
  static constexpr float DEFAULT_TOWER_MAX_HP = 6000;
  /// The tower of the running battle.
  static inline Ref<TowerGems> Instance;

  bool isImmuneCC() const override { return true; }
  void Active(Vec2 position) override;
  float GetMaxHp() const override { return DEFAULT_TOWER_MAX_HP; }
  float GetStartingHp() const override { return DEFAULT_TOWER_MAX_HP; }
  float TakeAttack(const AttackData& attackData, const Prefab& impact = {},
                   UnitBodyPoint impactPoint = UnitBodyPoint::CenterBody) override;
  void Die() override;
  void UpdateHealthBar() override;
  /// The keep has no figure to flash: it shudders instead.
  void FlashColorTakeDamage() override;

  Ref<Node> towerNormal, towerDestroyed;
  Ref<ParticleEffect> fxExplode;
  Sound sfxFall;
  FIELDS(towerNormal, towerDestroyed, fxExplode, sfxFall)

 protected:
  void OnCreate() override;
  void Initialize() override;
  void Renew() override;
  void CalculateCurrentStats() override { stats = baseStats; }
  void ShowFxDie() override;

 private:
  bool IsMiss(const BaseUnit& attacker, const AttackData& attackData) const;

  Stats baseStats;
  float damageTakenPerHit = 0;
};

}  // namespace qm
