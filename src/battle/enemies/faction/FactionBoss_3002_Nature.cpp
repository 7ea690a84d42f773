/*
 * Three skills are tried in the order curse, stomp, summon. The curse marks a unit, then waits
 * through two delays that run on the GameController before it strikes. The stomp opens its area
 * during the wind-up and strikes on a clip event, with a strength set by the count that
 * OnHeroUseSkill gathers. Summoning replaces the surviving minions with up to two new ones, and
 * the boss's death takes the living ones along.
 */
#include <array>

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/enemies/faction/BaseBossFaction.h"
#include "battle/enemies/faction/NatureMinion.h"

namespace qm {
namespace {

/// An old oak that stomps harder for every ultimate that the heroes spend, curses the strongest hero within reach, and
/// calls up two of its three kinds of minion.
class FactionBoss_3002_Nature final : public BaseBossFaction {
 public:
  // The values follow the order of the AddSkill calls in OnCreate, so the two must be changed
  // together.
  enum ActionSkill { Stomp, Summon, Curse };
  enum class MinionType { HealingMob, SingleTargetMob, MultiTargetMob };

  void OnCreate() override {
    BaseBossFaction::OnCreate();
    // EffectNamed throws when the node or its effect is missing, so a badly built prefab fails at
    // creation and not in the middle of a curse.
    fxExplode = EffectNamed("fx-explode");
    fxPreExplode = EffectNamed("fx-pre-explode");
    AddSkill(cooldownStomp, Bound(&FactionBoss_3002_Nature::BeginStomp), [this] { return target != nullptr; });
    AddSkill(
        cooldownSummon, [this] { animationController->PlayAnim(animSummon); },
        [this] { return Count(GetAliveAllies(false)) <= 2; });
    AddSkill(cooldownCurse, Bound(&FactionBoss_3002_Nature::BeginCurse), [this] { return IsTargetInAttackRange(); });
    OnEvent(eventCurse, &FactionBoss_3002_Nature::FocusTargetCurse);
    OnEvent(eventStomp, &FactionBoss_3002_Nature::ApplyDamageStomp);
    OnEvent(eventSummon, &FactionBoss_3002_Nature::SummonMinions);
    for (const std::string* anim : {&animCurse, &animStomp, &animSummon}) EndCastAfter(*anim);
    Detach(fxTarget);
    Detach(fxAim);
    Detach(fxExplode);
    Detach(fxPreExplode);
  }

  void Die() override {
    BaseBossFaction::Die();
    // The minions fall after the base death has run; GetAliveMinions leaves out those already
    // dead, so they do not die twice.
    for (NatureMinion* minion : GetAliveMinions()) minion->Die();
  }

 private:
  static constexpr int kFullStomp = 5;

  ParticleEffect* EffectNamed(std::string_view name) const {
    const Node* holder = GetNode().Find(name);
    ParticleEffect* effect = holder ? holder->Get<ParticleEffect>() : nullptr;
    if (!effect) throw ContentError(Format("The Nature boss has no effect {0}.", name));
    return effect;
  }

  void Renew() override {
    BaseBossFaction::Renew();
    stackStomp = 0;
  }

  bool IsReadySkill() override { return PassSkillGate() && ChooseFirstReady({Curse, Stomp, Summon}); }

  void OnHeroUseSkill(const UnitUseSkillData& data) override {
    // Only the skill with index 0 counts; the heroes' other skills leave the stomp as it is.
    if (data.skillIndex == 0) ++stackStomp;
  }

  // Curse.

  void BeginCurse() {
    // With nobody within reach the curse stays on the one that it last fell on, or goes to the target.
    if (BaseUnit* strongest =
            LowestBy(GetEnemyInRange(rangeCurse), [](const BaseUnit& enemy) { return -enemy.stats.attack; }))
      targetCurse = strongest;
    if (!targetCurse) targetCurse = target;
    // The aim effect plays at the boss's own position and lasts until FocusTargetCurse stops it.
    fxAim->PlayAt(Position());
    animationController->PlayAnim(animCurse);
  }

  void FocusTargetCurse() {
    fxAim->Stop();
    // There may be neither an enemy in reach, nor an earlier victim, nor a target; the curse then
    // ends here without a mark.
    if (!targetCurse) return;
    Hang(*fxTarget, targetCurse->GetNode());
    PlaySfx(sfxTarget);
    // The curse runs on the battle, so that it lands even if the oak falls first.
    GameController::Instance().Delay(durationPreExplode, [self = Ref(this)] {
      // After 4.5 s the boss or the victim may be gone, so both are tested again. The blow follows
      // 0.5 s later, 5 s after the mark. Each stage reads targetCurse afresh, so those 5 s should
      // stay below the 8 s cooldown, or a new pick would take over the pending curse.
      if (!self || !self->targetCurse) return;
      self->Hang(*self->fxPreExplode, *self->targetCurse->centerBodyPoint);
      GameController::Instance().Delay(self->durationExplode, [self] {
        if (self) self->ApplyDamageCurse();
      });
    });
  }

  void ApplyDamageCurse() {
    if (!targetCurse) return;
    const bool hasEnergy = targetCurse->energy > 0;
    fxTarget->Stop();
    // With multiDamageCurse at 1, a victim holding any energy takes a factor of 5, and one with
    // none takes 1.5.
    targetCurse->TakeAttack(SkillHit(multiDamageCurse * (hasEnergy ? 5 : 1.5f), DamageType::Magical), impactAttack);
    PlaySfx(sfxExplode);
    Hang(*fxExplode, *targetCurse->centerBodyPoint);
  }

  /// Plays the effect afresh on that node, which it follows.
  static void Hang(ParticleEffect& fx, Node& holder) {
    // The parent is set first, because the local position is measured from it; zeroing it then
    // puts the effect right on the holder.
    fx.GetNode().SetParent(&holder);
    fx.GetNode().SetLocalPosition({0, 0});
    fx.Play();
  }

  // Stomp.

  void BeginStomp() {
    animationController->PlayAnim(animStomp);
    // The area opens with the wind-up so that it knows who stands in it by the time the stomp
    // event strikes.
    hitBoxStomp->Active();
    fxCharge->PlayAt(Position());
  }

  void ApplyDamageStomp() {
    const bool isFull = stackStomp >= kFullStomp;
    if (isFull) stackStomp = kFullStomp;
    // The strength has two steps and no slope: 4 ultimates still give a factor of 2.5 and a chance
    // of 0.1, while 5 or more give 4 and 0.5. The silence and the disarm both carry that chance.
    const float multiply = isFull ? 4 : 2.5f;
    const float chance = isFull ? 0.5f : 0.1f;
    hitBoxStomp->ApplyDamage(SkillHit(multiply * multiDamageStomp, DamageType::Magical)
                                 .WithCC({this, CrowdControlType::Silent, durationCC, chance})
                                 .WithCC({this, CrowdControlType::Disarm, durationCC, chance}),
                             impactAttack);
    PlaySfx(sfxStomp);
    CameraController::Instance().AddShake(CameraShakeType::Medium);
    fxGroundImpact->PlayAt(Position());
    // The count starts over after a stomp, full or not, so ultimates are not carried into the next
    // one.
    stackStomp = 0;
    hitBoxStomp->Deactive();
  }

  // Summon.

  std::vector<Ref<NatureMinion>> GetAliveMinions() const {
    // Callers get a filtered copy, so they can kill minions while looping without disturbing the
    // member list, which keeps the fallen.
    std::vector<Ref<NatureMinion>> alive = listNatureMinions;
    std::erase_if(alive, [](const Ref<NatureMinion>& minion) {
      return !minion || minion->isDead() || !minion->GetNode().IsActive();
    });
    return alive;
  }

  const Prefab& Template(MinionType type) const {
    switch (type) {
      case MinionType::HealingMob: return prefabHealingMob;
      case MinionType::SingleTargetMob: return prefabSingleTargetMob;
      // The default branch serves MultiTargetMob and also gives the compiler a return on every
      // path.
      default: return prefabMultiTarget;
    }
  }

  void SummonMinions() {
    // Survivors of the last call fall first, so the new pair does not add to them.
    for (NatureMinion* minion : GetAliveMinions()) minion->Die();
    std::array types{MinionType::HealingMob, MinionType::SingleTargetMob, MinionType::MultiTargetMob};
    // Taking the first two of a shuffled list makes the pair random but never two of a kind.
    Random::Shuffle(types);
    // The spawn points limit the number too: one point gives one minion, and none gives none.
    for (int k = 0; k < 2 && k < Count(minionSpawnPoints); ++k) {
      Node& point = *minionSpawnPoints[k];
      auto& minion = Template(types[k]).Instantiate<NatureMinion>(&point);
      minion.Initialize(*this, minionHpRate, minionAttackRate, miniomDefRate);
      CurrentMode().PlaceEnemy(minion, level, point.Position(), EnemyType::Normal);
      // The minion is created under its spawn point, then moved beside the boss in the tree, so
      // that it no longer follows the point.
      minion.GetNode().SetParent(GetNode().Parent());
      listNatureMinions.emplace_back(&minion);
    }
  }

  void DeactiveHitBoxes() override {
    BaseBossFaction::DeactiveHitBoxes();
    // A stomp cut short before its event would otherwise leave the area open.
    hitBoxStomp->Deactive();
  }

  std::string eventStomp = "stomp", animStomp = "skill_0";
  Ref<HitBoxDamage> hitBoxStomp;
  Ref<ParticleEffect> fxCharge, fxGroundImpact;
  Sound sfxStomp;
  float cooldownStomp = 16;
  float multiDamageStomp = 1;
  /// The heroes' ultimates since the last stomp.
  int stackStomp = 0;
  float durationCC = 3;
  std::string eventSummon = "summon", animSummon = "skill_1";
  std::vector<Ref<Node>> minionSpawnPoints;
  Prefab prefabSingleTargetMob, prefabHealingMob, prefabMultiTarget;
  float minionAttackRate = 0.3f, minionHpRate = 0.1f, miniomDefRate = 0.5f;
  float cooldownSummon = 20;
  /// Every minion of this battle, the fallen too.
  std::vector<Ref<NatureMinion>> listNatureMinions;
  std::string eventCurse = "curse", animCurse = "skill_2";
  Sound sfxTarget, sfxExplode;
  Ref<ParticleEffect> fxTarget, fxAim;
  /// Found by their names, as they hang on the cursed unit rather than on the oak.
  Ref<ParticleEffect> fxExplode, fxPreExplode;
  float cooldownCurse = 8;
  float multiDamageCurse = 1;
  float rangeCurse = 15;
  float durationPreExplode = 4.5f;
  float durationExplode = 0.5f;
  // This outlives a cast: BeginCurse falls back on it when nobody is in reach, and the delayed
  // stages read their victim from it.
  Ref<BaseUnit> targetCurse;
  FIELDS(eventStomp, animStomp, hitBoxStomp, fxCharge, fxGroundImpact, sfxStomp, cooldownStomp, multiDamageStomp,
         durationCC, eventSummon, animSummon, minionSpawnPoints, prefabSingleTargetMob, prefabHealingMob,
         prefabMultiTarget, minionAttackRate, minionHpRate, miniomDefRate, cooldownSummon, eventCurse, animCurse,
         sfxTarget, sfxExplode, fxTarget, fxAim, cooldownCurse, multiDamageCurse, rangeCurse, durationPreExplode,
         durationExplode)
};

REGISTER(FactionBoss_3002_Nature)

}  // namespace
}  // namespace qm
