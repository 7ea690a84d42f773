#pragma once

#include "battle/enemies/faction/BaseBossFaction.h"
#include "engine/tween/Ease.h"

namespace qm {

class HitBoxDamage;
class ParticleEffect;
struct DamageOverTimeData;

/// The throne beside the Dark boss. The boss plays these clips itself, seated on it and rising from it.
class Thronche final : public Component {
 public:
  std::string animActiveThronche = "throneActive", animHumanThronche = "throneHuman", animHideThronche = "throneHide";
  FIELDS(animActiveThronche, animHumanThronche, animHideThronche)
};

/// A king who opens the fight seated in human form, hard to hurt and beyond control, charming a hero now and then;
/// then he rises, sweeps the field with a charge that turns the heroes it passes, and fights with a whip and a ring of
/// fire.
class FactionBoss_3004_Dark final : public BaseBossFaction {
 public:
  enum ActionSkill { Order, Whip, Walk };

  void OnCreate() override;
  void OnBeginBattle() override;
  bool isImmuneCC() const override;
  void Intro(Vec2 spawnPosition, Callback<> callback) override;

  /// Puts the throne beside him and seats him on it.
  void SitOnThrone();
  /// Fifteen unpaused seconds of the human form, then the rising.
  void BeginHumanForm() { Start(ActiveHumanForm()); }
  bool isHuman = false;

 protected:
  void Renew() override;
  void LoadPermanentModifiers() override;
  void ReleaseNormalAttack() override;
  void IntroDone() override;
  bool IsReadySkill() override;
  void DeactiveHitBoxes() override;

 private:
  bool IsReadyCharm() const;
  bool IsReadyWhip() const;
  bool IsReadyFire() const;
  void BeginWhip();
  void BeginCircleFire();
  Routine ActiveHumanForm();
  void Confuse();
  void OrderCharge();
  void ApplyCharm(BaseUnit& opp);
  /// Hangs `fxCharm` on the unit until the charm wears off.
  void MarkCharmed(BaseUnit& opp, float seconds);
  std::vector<DamageOverTimeData> GetDots();
  Routine ApplyDamageWhip();
  Routine RoutineCircleFire();
  void ApplyDamageCirleFire();
  void Rise();

  Ref<ParticleEffect> fxAttack;
  Ref<Thronche> thronche;
  std::string animHumanForm = "humanForm", animHideForm = "hideForm";
  /// The share of damage that the human form wards off.
  float damageReduce = 0.8f;
  std::string animOrder = "skill_0", eventOrder = "order";
  Ref<HitBoxDamage> hitBoxCharm;
  Ref<ParticleEffect> fxCharm;
  Ease rushCurve = Ease::Linear;
  float cooldownOrder = 20;
  float durationCharm = 6;
  std::string eventWhip = "whip", animWhip = "skill_1";
  Sound sfxWhip;
  Ref<HitBoxDamage> hitBoxWhip;
  Ref<ParticleEffect> fxWhip, fxImpact;
  int hitWhip = 0;
  int totalHitWhip = 8;
  float cooldownWhip = 9;
  float multiDamage = 1;
  float bleedValue = 0.002f;
  float rateBleed = 0.2f;
  float durationBleed = 8;
  int maxStacks = 10;
  float interval = 0.075f;
  Vec2 skillDirection{0, 0};
  std::string animConfuse = "confuse", eventConfuse = "confuse", animFire = "skill_2", eventFire = "fire";
  Ref<ParticleEffect> fxConfuse;
  Sound sfxConfuse;
  Ref<HitBoxDamage> hitBoxCircleFire;
  Ref<ParticleEffect> fxFlaming;
  Sound sfxFire;
  float cooldownCircleFire = 13;
  float multiDamageFire = 1;
  FIELDS(fxAttack, thronche, animHumanForm, animHideForm, damageReduce, animOrder, eventOrder, hitBoxCharm, fxCharm,
         rushCurve, cooldownOrder, durationCharm, eventWhip, animWhip, sfxWhip, hitBoxWhip, fxWhip, fxImpact,
         totalHitWhip, cooldownWhip, multiDamage, bleedValue, rateBleed, durationBleed, maxStacks, interval,
         animConfuse, eventConfuse, animFire, eventFire, fxConfuse, sfxConfuse, hitBoxCircleFire, fxFlaming, sfxFire,
         cooldownCircleFire, multiDamageFire)
};

}  // namespace qm
