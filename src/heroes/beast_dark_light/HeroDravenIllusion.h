#pragma once

#include "battle/core/unit/BaseUnit.h"

namespace qm {

class HeroDraven;
class ParticleEffect;

/// Draven's clone: half his strength, deaf to crowd control, shooting the nearest enemy and keeping near him until
/// its time runs out. It is no hero, so it never keeps a team from losing.
class HeroDravenIllusion final : public BaseUnit {
 public:
  /// Once a battle, while his illusion is learnt.
  void Init(HeroDraven& owner, float lifeTime);
  using BaseUnit::Active;
  void Active(Vec2 position) override;
  /// A living clone gives way to the next.
  void OnResummon();
  void Die() override;

  bool isImmuneCC() const override { return true; }
  void UpdateBehavior() override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;

  Ref<ParticleEffect> fxDie;
  Prefab bulletPrefab;
  std::string animIntro = "intro";
  FIELDS(fxDie, bulletPrefab, animIntro)

 protected:
  void OnShow() override;
  void OnHide() override;
  void CalculateCurrentStats() override;
  void UpdateIdle() override;
  void UpdateMove() override;
  void Moving() override;
  bool IsEnableFollowingMainHero() const override { return true; }
  bool IsChangeFollowCondition() override;
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void ReleaseNormalAttack() override;
  void FaceToTarget() override;

 private:
  Routine RoutineDuration();
  void DoneIntro();

  Ref<HeroDraven> heroDraven;
  float duration = 0;
  bool doneIntro = false;
  Stats baseStats;
  bool isInitialized = false;
};

}  // namespace qm
