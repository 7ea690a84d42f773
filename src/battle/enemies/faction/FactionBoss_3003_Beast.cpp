/*
 * Drives a boss whose three skills each run in two steps: the cast starts a clip, and events
 * inside that clip deal the damage. OnCreate ties skills, events and clip ends together, and
 * IsReadySkill picks what to cast. Chop and Punish fix skillPoint and open a hit box at the cast,
 * and their last event closes it, so the cast has to come before the event. Chop also carries
 * stackChops from one cast to the next, while Syphon finds its victims by distance and then raises
 * the boss's own attack speed.
 */
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/enemies/faction/BaseBossFaction.h"

namespace qm {
namespace {

void Shake(CameraShakeType type) { CameraController::Instance().AddShake(type); }

/// A bull-headed glutton with a cleaver. Every chop of the battle cuts deeper, its syphon feeds its fury, and its
/// punishment falls on the thickest crowd.
class FactionBoss_3003_Beast final : public BaseBossFaction {
 public:
  enum ActionSkill { Chop, Syphon, Punish };

  void OnCreate() override {
    BaseBossFaction::OnCreate();
    // The skills are added in the order of ActionSkill, whose values IsReadySkill uses to name
    // them, so keep the two in step.
    AddSkill(cooldownChop, Bound(&FactionBoss_3003_Beast::BeginChop), [this] { return IsTargetInAttackRange(); });
    // Syphon asks just for a target, not for one in attack range. Its own search in rangeSyphon
    // may therefore find nobody, and the boss still gets the buff.
    AddSkill(
        cooldownSyphon, [this] { animationController->PlayAnim(animSyphon); }, [this] { return target != nullptr; });
    AddSkill(cooldownPunish, Bound(&FactionBoss_3003_Beast::BeginPunish), [this] { return IsTargetInAttackRange(); });
    OnEvent(eventChop, &FactionBoss_3003_Beast::ApplyDamageChop);
    OnEvent(eventSyphon, [this] {
      ApplyDamageSyphone();
      GetBuffs();
    });
    OnEvent(eventSuck, &FactionBoss_3003_Beast::ApplyDamageSuck);
    OnEvent(eventExplode, &FactionBoss_3003_Beast::ApplyDamageExplode);
    for (const std::string* anim : {&animChop, &animSyphon, &animPunish}) EndCastAfter(*anim);
    Detach(fxChop);
    Detach(hitBoxPunish);
  }

 private:
  static constexpr float kSyphonExtraShare = 0.3f;
  static constexpr float kSyphonAttackSpeed = 0.3f;
  static constexpr float kSyphonSeconds = 5;
  static constexpr int kSyphonVictims = 2;

  void Renew() override {
    BaseBossFaction::Renew();
    // The count outlives single casts, so it has to be cleared here or a renewed boss would start
    // with deep chops.
    stackChops = 0;
  }

  bool IsReadySkill() override { return PassSkillGate() && ChooseFirstReady({Chop, Syphon, Punish}); }

  void BeginChop() {
    animationController->PlayAnim(animChop);
    skillPoint = target->Position();
    Face(skillPoint);
    hitBoxChop->Active(skillPoint);
    stackChops = std::min(stackChops, totalStacks);
  }

  void ApplyDamageChop() {
    // With the default 0.2 the first chop hits for 0.2, the second for 0.4 and the eleventh for
    // 2.2. BeginChop then cuts the count from 11 back to 10, so later chops stay at 2.2.
    const float multiply = multiDamageChop * static_cast<float>(stackChops + 1);
    ++stackChops;
    hitBoxChop->ApplyDamage(SkillHit(multiply), impactAttack);
    PlaySfx(sfxChop);
    fxChop->PlayAt(skillPoint);
    Shake(CameraShakeType::Light);
    hitBoxChop->Deactive();
  }

  void ApplyDamageSyphone() {
    UnitList nearest = GetEnemyInRange(rangeSyphon);
    // The sort is stable, so enemies at equal distance keep the order in which the search returned
    // them.
    std::ranges::stable_sort(nearest, {},
                             [this](const BaseUnit* enemy) { return Distance(Position(), enemy->Position()); });
    // The size is tested first because resize would also lengthen a shorter list, filling it with
    // null pointers that the loop below would dereference.
    if (Count(nearest) > kSyphonVictims) nearest.resize(kSyphonVictims);
    // A whole attack and a little more, whatever the multiplier says.
    const AttackData hit = SkillHit(1, DamageType::Magical).WithExtraDamage(multiDamageSyphon * kSyphonExtraShare);
    for (BaseUnit* enemy : nearest) {
      enemy->TakeAttack(hit, impactAttack);
      FxController::Instance().SpawnFx(fxImpact, enemy->BodyCenter());
      PlaySfx(sfxSyphon);
    }
    fxCharge->PlayAt(Position());
    Shake(CameraShakeType::Light);
  }

  void GetBuffs() {
    buffController->TakeBuffs(
        StatAdjustmentData{this, {StatModifierType::AttackSpeed, kSyphonAttackSpeed}, kSyphonSeconds});
    ReloadStats();
  }

  void BeginPunish() {
    animationController->PlayAnim(animPunish);
    // With nobody close enough it stays on the target that it has.
    if (BaseUnit* crowd = GetMostCrowdedEnemy(rangePunish, 1.5f)) SetTarget(crowd);
    // The point is read after the possible change of target, so the turn and the hit box both go
    // to the crowd.
    skillPoint = target->Position();
    Face(skillPoint);
    hitBoxPunish->Active(skillPoint);
  }

  void ApplyDamageSuck() {
    if (!target) return;
    // The box moves to the target at each suck. The explosion does not move it again and so bursts
    // where the last suck left it.
    hitBoxPunish->GetNode().SetPosition(target->Position());
    hitBoxPunish->ApplyDamage(SkillHit(multiDamagePunish * 0.1f), impactAttack);
    PlaySfx(sfxPunish);
    fxSuck->PlayAt(hitBoxPunish->GetNode().Position());
    Shake(CameraShakeType::Medium);
  }

  void ApplyDamageExplode() {
    hitBoxPunish->ApplyDamage(SkillHit(multiDamagePunish * 0.2f, DamageType::Magical), impactAttack);
    fxExplode->PlayAt(hitBoxPunish->GetNode().Position());
    hitBoxPunish->Deactive();
  }

  void DeactiveHitBoxes() override {
    BaseBossFaction::DeactiveHitBoxes();
    hitBoxChop->Deactive();
    hitBoxPunish->Deactive();
  }

  Ref<HitBoxDamage> hitBoxChop;
  Ref<ParticleEffect> fxChop;
  Sound sfxChop;
  std::string eventChop = "chop", animChop = "skill_0";
  float cooldownChop = 4;
  float multiDamageChop = 0.2f;
  /// The chops of this battle, held at `totalStacks` from then on.
  int stackChops = 0;
  int totalStacks = 10;
  std::string eventSyphon = "syphon", animSyphon = "skill_1";
  Ref<ParticleEffect> fxCharge;
  Prefab fxImpact;
  Sound sfxSyphon;
  float cooldownSyphon = 8;
  float multiDamageSyphon = 1;
  float rangeSyphon = 3;
  std::string eventSuck = "suck", eventExplode = "explode", animPunish = "skill_2";
  Ref<HitBoxDamage> hitBoxPunish;
  Ref<ParticleEffect> fxSuck, fxExplode;
  Sound sfxPunish;
  float cooldownPunish = 12;
  float multiDamagePunish = 1;
  float rangePunish = 4;
  // stackChops is not listed: it is the running count of a battle, not a tuned value.
  FIELDS(hitBoxChop, fxChop, sfxChop, eventChop, animChop, cooldownChop, multiDamageChop, totalStacks, eventSyphon,
         animSyphon, fxCharge, fxImpact, sfxSyphon, cooldownSyphon, multiDamageSyphon, rangeSyphon, eventSuck,
         eventExplode, animPunish, hitBoxPunish, fxSuck, fxExplode, sfxPunish, cooldownPunish, multiDamagePunish,
         rangePunish)
};

REGISTER(FactionBoss_3003_Beast)

}  // namespace
}  // namespace qm
