#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The spin. Its values are the damage of each turn.
class SK_Piggy_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetSpinningBuff(int skillLevel) const;

  std::vector<float> durationSpin;
  std::vector<float> lifeSteal;
  FIELDS(durationSpin, lifeSteal)
};

/// The strike, which heals him by a share of what he has lost for each enemy it catches.
class SK_Piggy_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> hpHealLost;
  FIELDS(hpHealLost)
};

/// The hide. Its values are the multiplier of the ambush that follows it.
class SK_Piggy_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  float rateStun = 0.7f;
  FIELDS(rateStun)
};

/// A piglet with two cleavers who spins like a top, and slips behind the softest enemy to ambush it.
class HeroPiggy : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isSpinning() || BaseHeroMelee::isImmuneCC(); }
  void HideAllFxAndItems() override;
  void OnBeginBattle() override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_0() override { return !isSpinning(); }
  bool CanUseSkill_2() override { return !GetAliveEnemies().empty(); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenHasTarget};
  }
  void LoadPermanentModifiers() override;
  void UpdateBattleState() override;
  void Moving() override;
  void ReleaseNormalAttack() override;

 private:
  bool isSpinning() const { return routineSpin.IsRunning(); }
  void UpdateSpinning();
  Routine RoutineSpin();
  void EndSpin();
  /// Where the spin goes in this step, and how fast; a zero direction for none.
  std::pair<Vec2, float> SpinStep();
  void ApplyDamageStrike();
  void HealHpLost();
  void ActiveInvisible();
  void Blink(Ref<BaseUnit> oppositeEnemy, Vec2 point);
  void ReleaseAmbush();

  RoutineHandle routineSpin;
  Vec2 pointAutoSpinMove{0, 0};
  const SK_Piggy_0* skDataFury = nullptr;
  const SK_Piggy_1* skDataStrike = nullptr;
  bool isCrit = false;
  const SK_Piggy_2* skDataHide = nullptr;

  Ref<HitBoxDamage> hitBoxFury;
  Ref<ParticleEffect> fxSpin;
  Prefab fxImpactSpin;
  Sound sfxSpin;
  Ref<HitBoxDamage> hitBoxStrike;
  Ref<ParticleEffect> fxStrike;
  Sound sfxStrike;
  std::string eventStrike = "strike";
  std::string eventHeal = "heal";
  std::string animHide = "hide";
  std::string animAppear = "appear";
  Ref<ParticleEffect> fxHide;
  Sound sfxHide, sfxAppear;
  FIELDS(hitBoxFury, fxSpin, fxImpactSpin, sfxSpin, hitBoxStrike, fxStrike, sfxStrike, eventStrike, eventHeal, animHide,
         animAppear, fxHide, sfxHide, sfxAppear)
};

}  // namespace qm
