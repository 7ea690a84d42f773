#pragma once

#include <map>

#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Ease.h"

namespace qm {

class HeroNikita;
class HomingBullet;
class ParticleEffect;
class Sprite;

/// The triple shot. Its value is the arrows' multiplier, and its radius the angle between them.
class SK_Nikita_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  /// The marks that the energy blast adds.
  int addedSymbols = 2;
  std::vector<float> damageEnergy;
  FIELDS(addedSymbols, damageEnergy)
};

/// The tumble. Its value is the multiplier of each homing arrow.
class SK_Nikita_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  int totalHomingArrows = 4;
  float buffAttackSpeed = 0.3f;
  FIELDS(totalHomingArrows, buffAttackSpeed)
};

/// The hunter mode. Its value is the attack that she gains.
class SK_Nikita_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  std::vector<StatModifier> GetHunterModifiers(int skillLevel) const;

  float basicAttackIgnoreDef = 0.3f;
  std::vector<float> rateDoubleShot;
  FIELDS(basicAttackIgnoreDef, rateDoubleShot)
};

/// The marks. Its value is the share of the bearer's max hp that each stack deals when they burst.
class SK_Nikita_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int maxStacks = 5;
  /// A burst deals at most so many times her attack.
  float maxDamageByAttack = 5;
  FIELDS(maxStacks, maxDamageByAttack)
};

/// The row of pips over a marked enemy. It takes the marks away after a while without a new one.
class NikitaMark final : public Component {
 public:
  void OnFrame() override;

  void Init(HeroNikita& owner, float seconds);
  void SetMark(BaseUnit& unit, int count);
  void Deactive();

  int marks = 0;

 private:
  std::vector<Ref<Sprite>> markIcons;
  Picture icOn, icOff;
  FIELDS(markIcons, icOn, icOff)

  Ref<HeroNikita> hero;
  Ref<BaseUnit> markedUnit;
  float timer = 0;
  float duration = 0;
};

/// A huntress of the dawn who marks what she shoots: a fan of arrows and a blast of light, a tumble that looses homing
/// arrows, a hunt that sharpens her shots, and marks that burst for a share of their bearer's life.
class HeroNikita : public BaseHeroRanged {
 public:
  void OnCreate() override;
  void HideAllFxAndItems() override;
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;
  void Die() override;

  bool isActiveHunter() const { return routineHunter.IsRunning(); }
  /// The stacks on that enemy; 0 without a mark.
  int MarksOn(const BaseUnit& enemy) const;
  void AddMark(BaseUnit& opp, int quantity);
  void RemoveMarks(int oppBattleId);
  void RemoveAllMarks();

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_2() override { return !isActiveHunter(); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenHasTarget};
  }
  void LoadPermanentModifiers() override;
  void ReleaseNormalAttack() override;

 private:
  void ReleaseTripleShot();
  void LaunchArrow(HitBoxDamage& arrow, float turn);
  void ExplodeEnergy();
  void ApplyDamageTripleShot(BaseUnit& opp);
  void ApplyDamageEnergyExplode(BaseUnit& opp);

  Routine RoutineHomingArrow();
  void ApplyDamageHomingArrow(BaseUnit& opp);
  void EndTumble();

  void ActiveHunter(bool isOn);
  Routine RoutineHunter();

  /// The burst of so many marks on that enemy.
  AttackData MarkBurst(const BaseUnit& opp, int stacks);
  void ActiveAllMarks();
  NikitaMark& GetMarkFromPool();
  void OnUnitDie(int battleId);

  const SK_Nikita_0* skillDataTripleShot = nullptr;
  const SK_Nikita_1* skillDataTumble = nullptr;
  const SK_Nikita_2* skillDataHunter = nullptr;
  const SK_Nikita_3* skillDataMarkShot = nullptr;
  Vec2 tripleShotPoint{0, 0};
  std::vector<int> impactedUnits;
  std::vector<Ref<HomingBullet>> homingArrows;
  std::vector<int> hitHomingArrowUnits;
  double lastTimeDoubleShot = -1;
  RoutineHandle routineHunter;
  std::map<int, int> markedEnemies;
  std::map<int, Ref<NikitaMark>> fxMarks;
  std::vector<Ref<NikitaMark>> poolMarks;

  Sound sfxTripleShotCast, sfxTripleShotExplode;
  Ref<ParticleEffect> fxCharge, fxMuzzle, fxEnergyExplode;
  Ref<HitBoxDamage> hitBoxEnergy;
  std::vector<Ref<HitBoxDamage>> tripleShotArrows;
  std::string eventTripleShot = "tripleShot";

  Sound sfxTumble, sfxHomingArrowImpact;
  float durationTumble = 0.4f;
  Ease easeType = Ease::OutExpo;
  float intervalHomingArrow = 0.05f;
  std::string eventTumble_1 = "tumble";
  Prefab prefabHomingArrows;

  Ref<ParticleEffect> fxHunter;
  std::string eventHunter = "hunter";

  Sound sfxMarkExplode;
  Prefab impactActiveMark;
  Prefab markPrefab;
  std::string eventMark = "mark";

  FIELDS(sfxTripleShotCast, sfxTripleShotExplode, fxCharge, fxMuzzle, fxEnergyExplode, hitBoxEnergy, tripleShotArrows,
         eventTripleShot, sfxTumble, sfxHomingArrowImpact, durationTumble, easeType, intervalHomingArrow, eventTumble_1,
         prefabHomingArrows, fxHunter, eventHunter, sfxMarkExplode, impactActiveMark, markPrefab, eventMark)
};

}  // namespace qm
