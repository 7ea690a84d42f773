#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroKayn;
class HitBoxAura;
class ParticleEffect;

/// The seal.
class SK_Kayn_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetSealBuffs(int skillLevel) const;

  std::vector<float> buffAttackSpeed;
  std::vector<float> buffAttack;
  FIELDS(buffAttackSpeed, buffAttack)
};

/// The thrown knife. Its `duration` runs from the throw until the knife is gone.
class SK_Kayn_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The blink.
class SK_Kayn_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The rage.
class SK_Kayn_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetRageBuffs(int skillLevel) const;

  std::vector<float> buffCrit;
  std::vector<float> buffCritDamage;
  FIELDS(buffCrit, buffCritDamage)
};

/// A ring of knives on the ground, in which Kayn fights better. It keeps its own time, and so outlasts him.
class KaynSeal final : public Component {
 public:
  void OnShow() override;

  void Init(HeroKayn& hero, float radius);
  void Active(Vec2 position, float duration);
  /// It still counts while it fades.
  void Deactive();

  std::vector<Ref<Node>> knives;

 private:
  Ref<ParticleEffect> fxSeal;
  Ref<HitBoxAura> hitBoxAura;
  float delayHide = 1;
  FIELDS(knives, fxSeal, hitBoxAura, delayHide)
};

/// Cuts through all that is in its way, and then stands harmless in the ground.
class KaynRotateKnife final : public Component {
 public:
  void OnShow() override;

  void Init(HeroKayn& hero, float seconds);
  void MoveTo(Vec2 endPoint);

 private:
  void SetFlying(bool isFlying);

  float lifeTime = 0;

  Ref<HitBoxDamage> hitBox;
  Ref<Node> knifeMove, knifeGround;
  Prefab fxImpact;
  float duratioMovePerUnit = 0.15f;
  FIELDS(hitBox, knifeMove, knifeGround, fxImpact, duratioMovePerUnit)
};

/// An assassin who strews the field with knives and blinks to them.
class HeroKayn final : public BaseHeroMelee {
 public:
  void HideAllFxAndItems() override;
  void Die() override;

  void OnAllyInSeal(BaseUnit& ally) { SetInSeal(ally, true); }
  void OnAllyOutSeal(BaseUnit& ally) { SetInSeal(ally, false); }
  void ApplyDamageThrowKnife(BaseUnit& enemy);
  /// Where his knives are: those thrown, and then those of the seal.
  std::vector<Vec2> GetActiveKnives() const;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_0() override { return !seal->IsActive(); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInSkillRange, OwnRule, WhenTargetInAttackRange};
  }
  bool IsTimeAutoSkill_2() override { return AutoBlinkPoint().has_value(); }
  void LoadPermanentModifiers() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  void ActiveSeal();
  void SetInSeal(const BaseUnit& ally, bool isInside);
  BaseUnit* PickKnifeTarget() const;
  void ThrowKnife();
  /// Null while all are out.
  KaynRotateKnife* GetKnife() const;
  /// The knife in reach that has the most enemies around it, if any has.
  std::optional<Vec2> AutoBlinkPoint() const;
  void EndBlink(Vec2 point);
  bool IsBlinkNearKnife() const;
  void ActiveRage(bool isOn);
  Routine RoutineRage();

  const SK_Kayn_0* skillDataSeal = nullptr;
  const SK_Kayn_3* skillDataRage = nullptr;
  Ref<HitBoxDamage> hitBoxSeal, hitBoxBlink;
  RoutineHandle routineRage;
  bool isInSeal = false;
  bool isRage = false;

  std::string eventSeal = "seal";
  Ref<KaynSeal> seal;
  Ref<ParticleEffect> fxSealCharge;
  Sound sfxSealCharge, sfxSealActive;

  std::string eventThrowKnife = "throwKnife";
  std::vector<Ref<KaynRotateKnife>> knives;
  Sound sfxKnifeShot;

  Ref<ParticleEffect> fxBlinkStart, fxBlinkEnd, fxCyclone;
  Sound sfxBlinkStart, sfxBlinkEnd, sfxBlinkDamage;

  std::string eventRage = "rage";
  Ref<ParticleEffect> fxRage;
  Sound sfxRage;

  FIELDS(eventSeal, seal, fxSealCharge, sfxSealCharge, sfxSealActive, eventThrowKnife, knives, sfxKnifeShot,
         fxBlinkStart, fxBlinkEnd, fxCyclone, sfxBlinkStart, sfxBlinkEnd, sfxBlinkDamage, eventRage, fxRage, sfxRage)
};

}  // namespace qm
