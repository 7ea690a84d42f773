/*
 * Two skills share one damage factor. The flurry runs from BeginSlash through a clip event to
 * ApplyDamageStrike, which starts the blade clip; that clip's event launches AirBlade, whose area
 * strikes whoever it touches. The whirlwind strikes from a routine of its own and, while
 * isWhirling holds, TakeDamage returns part of the damage to the attacker. Kills feed back into
 * both: they ready the flurry at once and raise attack through the stat reload.
 */
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/enemies/faction/BaseBossFaction.h"

namespace qm {
namespace {

/// A marshal in plate who cuts a flurry and sends an air blade after it, or spins and sends back part of every blow.
/// Each hero that he fells makes him stronger.
class FactionBoss_3001_Human final : public BaseBossFaction {
 public:
  enum ActionSkill { Slash, Whirlwind };

  void OnCreate() override {
    BaseBossFaction::OnCreate();
    AddSkill(cooldownSlash, Bound(&FactionBoss_3001_Human::BeginSlash), [this] { return target != nullptr; });
    AddSkill(cooldownWhirlwind, Bound(&FactionBoss_3001_Human::BeginWhirlwind), [this] { return target != nullptr; });
    // The base has already initialized this area; doing it again adds the callback that strikes a
    // unit the flying blade touches.
    hitBoxBlash->Initialize(this, {this, &FactionBoss_3001_Human::ApplyDamageAirBlade});
    OnEvent(eventSlash, [this] { Start(ApplyDamageStrike()); });
    OnEvent(eventBlash, &FactionBoss_3001_Human::AirBlade);
    // Only the blade clip ends a cast: the flurry's clip leads on to it, and the whirlwind's
    // looping clip is ended by its routine.
    EndCastAfter(animBlash);
    Detach(fxWhirlwind);
    Detach(fxMask);
  }

  float TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) override {
    // The share is taken from what the base returns, not from the incoming figure: a returned 100
    // sends back 20. The blow goes back only to an attacker who is still alive.
    const float damage = BaseBossFaction::TakeDamage(data, showTextDamage, flashColor);
    if (isWhirling && data.attacker && !data.attacker->isDead()) {
      data.attacker->TakeDamage({.attacker = this,
                                 .attackType = AttackType::Reflect,
                                 .damage = damage * kReflectShare,
                                 .isBlockable = false});
    }
    return damage;
  }

  void OnKillEnemy(int enemyBattleId) override {
    BaseBossFaction::OnKillEnemy(enemyBattleId);
    fxMask->PlayAt(Position());
    SetReadyIn(Slash, 0);
    // The count must rise before the reload, because LoadPermanentModifiers reads it.
    ++kills;
    ReloadStats();
  }

 private:
  void Renew() override {
    BaseBossFaction::Renew();
    kills = 0;
    multiDamage = 1;
  }

  static constexpr float kReflectShare = 0.2f;
  static constexpr float kBladeReach = 10;
  static constexpr float kBladeSecondsPerUnit = 0.08f;
  static constexpr float kSpinSeconds = 4;

  // The flurry is listed ahead of the whirlwind, so it goes first when both are ready.
  bool IsReadySkill() override { return PassSkillGate() && ChooseFirstReady({Slash, Whirlwind}); }

  void LoadPermanentModifiers() override {
    BaseBossFaction::LoadPermanentModifiers();
    // The bonus is rebuilt from the count on a reload rather than kept elsewhere: 3 kills add
    // three modifiers of 0.1.
    for (int kill = 0; kill < kills; ++kill) AddModifier({StatModifierType::AttackPercent, damageExtra});
  }

  void BeginSlash() {
    animationController->PlayAnim(animSlash);
    skillDirection = target->Position() - Position();
    // Only the direction matters here: the point lies one unit from the body's centre toward the
    // target. The skill's condition guarantees a target when this runs.
    skillPoint = BodyCenter() + Normalized(skillDirection);
    Extensions::FaceRightAxisToPoint(hitBoxSlash->GetNode(), skillPoint);
    hitBoxSlash->Active();
    hitSlash = 0;
  }

  Routine ApplyDamageStrike() {
    fxSlashes->PlayAt(Position());
    // The victims are copied as the flurry starts, so an enemy who steps in later is not struck,
    // and one who steps out still is.
    const UnitList victims = hitBoxSlash->nearbyEnemies;
    while (hitSlash < totalHitSlash) {
      ++hitSlash;
      for (BaseUnit* victim : victims) {
        // Eight blows at 0.4 add up to a factor of 3.2, spread over 8 x 0.075 = 0.6 s.
        victim->TakeAttack(SkillHit(0.4f), impactAttack);
        PlaySfx(sfxSlash);
        fxImpact->PlayAt(victim->BodyCenter());
        multiDamage = victim->isDead() ? 3 : 1;
      }
      co_await Seconds(intervalSkill_0);
    }
    animationController->PlayAnim(animBlash);
  }

  void AirBlade() {
    hitBoxSlash->Deactive();
    const Vec2 from = BodyCenter();
    // The blade flies the full kBladeReach however near the target was: 10 units at 0.08 s each
    // take 0.8 s.
    const Vec2 end = from + Normalized(skillPoint - from) * kBladeReach;
    hitBoxBlash->Active(from);
    Extensions::FaceUpAxisToPoint(hitBoxBlash->GetNode(), end);
    PlaySfx(sfxAirBlade);
    Tween::Move(hitBoxBlash, end, Distance(from, end) * kBladeSecondsPerUnit).OnComplete(this, [this] {
      hitBoxBlash->Deactive();
    });
  }

  // The factor is 0.8 as a rule and 2.4 when multiDamage is 3.
  void ApplyDamageAirBlade(BaseUnit& unit) { unit.TakeAttack(SkillHit(multiDamage * 0.8f), impactAttack); }

  void BeginWhirlwind() {
    animationController->PlayAnim(animWhirlwind, true);
    PlaySfx(sfxWhirlWind, true);
    hitBoxWhirlwind->Active();
    fxWhirlwind->PlayAt(Position());
    hitWhirlwind = 0;
    Start(ApplyWhirlwindDamage());
  }

  Routine ApplyWhirlwindDamage() {
    // Ten blows over 4 s fall 0.4 s apart.
    const float interval = kSpinSeconds / static_cast<float>(totalHitWhirlwind);
    // The first blow falls as soon as the area knows who stands in it, one physics step after it opens: struck
    // before that, it would meet nobody and the spin would land only nine blows of its ten.
    co_await NextPhysicsStep();
    while (hitWhirlwind < totalHitWhirlwind) {
      // Reflection begins with the first blow, not with the clip, and lasts until EndWhirlwind.
      isWhirling = true;
      hitBoxWhirlwind->ApplyDamage(SkillHit(multiDamage * 0.4f), impactAttack);
      co_await Seconds(interval);
      CameraController::Instance().AddShake(CameraShakeType::Light);
      ++hitWhirlwind;
    }
    EndWhirlwind();
    // The clip loops and is not registered to end the cast, so the routine closes the skill after
    // the last interval.
    ResetAction(true);
  }

  void EndWhirlwind() {
    hitBoxWhirlwind->Deactive();
    fxWhirlwind->Stop();
    StopSfx();
    isWhirling = false;
  }

  void DeactiveHitBoxes() override {
    BaseBossFaction::DeactiveHitBoxes();
    hitBoxSlash->Deactive();
    // A spin cut short has to stop its sound, its effect and the reflection too, not just its
    // area. The flag keeps a spin that has already ended from being ended again.
    if (isWhirling) EndWhirlwind();
  }

  Ref<HitBoxDamage> hitBoxSlash, hitBoxBlash;
  Ref<ParticleEffect> fxSlashes, fxImpact;
  Sound sfxSlash, sfxAirBlade;
  std::string eventSlash = "slash", eventBlash = "blade";
  std::string animSlash = "skill_0", animBlash = "skill_1";
  float cooldownSlash = 14;
  /// Carried from the flurry to the air blade and the whirlwind: 3 if the last blow of the flurry felled its victim.
  float multiDamage = 1;
  Vec2 skillDirection{0, 0};
  int hitSlash = 0;
  int totalHitSlash = 8;
  float intervalSkill_0 = 0.075f;
  Ref<HitBoxDamage> hitBoxWhirlwind;
  Ref<ParticleEffect> fxWhirlwind;
  Sound sfxWhirlWind;
  std::string animWhirlwind = "skill_2";
  float cooldownWhirlwind = 7;
  bool isWhirling = false;
  int hitWhirlwind = 0;
  int totalHitWhirlwind = 10;
  Ref<ParticleEffect> fxMask;
  /// Attack gained for each hero felled.
  float damageExtra = 0.1f;
  int kills = 0;
  FIELDS(hitBoxSlash, hitBoxBlash, fxSlashes, fxImpact, sfxSlash, sfxAirBlade, eventSlash, eventBlash, animSlash,
         animBlash, cooldownSlash, intervalSkill_0, hitBoxWhirlwind, fxWhirlwind, sfxWhirlWind, animWhirlwind,
         cooldownWhirlwind, totalHitSlash, totalHitWhirlwind, fxMask, damageExtra)
};

REGISTER(FactionBoss_3001_Human)

}  // namespace
}  // namespace qm
