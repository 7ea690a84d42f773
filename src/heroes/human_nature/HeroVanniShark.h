#pragma once

#include "battle/core/unit/BaseServitor.h"
#include "data/skills/BaseSkillData.h"

namespace qm {

class HitBoxDamage;
class ParticleEffect;

/// Vanni's call, and the shark's two skills, which it has at every level.
class SK_Vanni_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustmentData GetEarthquakeDebuffs(BaseUnit* shark) const;
  StatAdjustmentData GetChargeDebuffs(BaseUnit* shark) const;

  /// Shares of Vanni's stats.
  std::vector<float> scaleHp, scaleAttack, scaleDef;
  float earthquakeDamage = 2;
  float earthquakeReduceAttackSpeed = 0.2f;
  float durationEathquakeDebuff = 3;
  float chargeDamage = 2;
  float chargeReduceMoveSpeed = 0.3f;
  float durationChargeDebuff = 2;
  FIELDS(scaleHp, scaleAttack, scaleDef, earthquakeDamage, earthquakeReduceAttackSpeed, durationEathquakeDebuff,
         chargeDamage, chargeReduceMoveSpeed, durationChargeDebuff)
};

/// It bites all around its target, flops on the ground and charges through the enemy's lines, until it dies.
class HeroVanniShark final : public BaseServitor {
 public:
  enum class SkillType { Smash, Charge };

  /// The owner must be Vanni.
  void Initialize(BaseUnit& owner, float lifeTime, float scaleHp, float scaleAttack, float scaleDef) override;
  using BaseServitor::Active;
  /// A pool opens at once, and the shark follows a moment later.
  void Active(Vec2 position) override;
  void Disappear(float delay) override;
  void Appear(Vec2 position) override;
  bool isImmuneCC() const override { return isCharging || BaseServitor::isImmuneCC(); }

  const SK_Vanni_1* skData = nullptr;

 protected:
  void ApplyDamageIntro() override;
  void ReleaseNormalAttack() override;
  void PlaySfxAttack() override;
  bool IsReadySkill() override;
  void UseSkill() override;
  void OnSkillEnd() override;

 private:
  void BindSkills();
  void Sink();
  bool IsReadySmash() const;
  bool IsReadyCharge() const;
  void BeginSmash();
  void Smash();
  void BeginCharge();
  void Charge();
  void ApplyDamageCharge(BaseUnit& enemy);

  SkillType actionSkill = SkillType::Smash;
  double lastTimeSmash = 0;
  double lastTimeCharge = 0;
  Vec2 chargePoint{0, 0};
  bool isCharging = false;

  std::string animShink = "sink";
  std::string eventShink = "sink";
  Ref<ParticleEffect> fxPool, fxWaterSplash;
  Sound sfxPool, sfxWaterSplash;

  std::string animSmash = "smash";
  std::string eventSmash = "smash";
  float cooldownSmash = 5;
  Ref<ParticleEffect> fxSmash;
  Ref<HitBoxDamage> hitBoxSmash;
  Sound sfxSmash;

  std::string animChargeBegin = "chargeBegin";
  std::string animChargeLoop = "chargeLoop";
  std::string eventCharge = "charge";
  float cooldownCharge = 10;
  /// Both how far it looks and how far it charges.
  float rangeCharge = 7;
  Ref<HitBoxDamage> hitBoxCharge;
  Sound sfxCharge;

  FIELDS(animShink, eventShink, fxPool, fxWaterSplash, sfxPool, sfxWaterSplash, animSmash, eventSmash, cooldownSmash,
         fxSmash, hitBoxSmash, sfxSmash, animChargeBegin, animChargeLoop, eventCharge, cooldownCharge, rangeCharge,
         hitBoxCharge, sfxCharge)
};

}  // namespace qm
