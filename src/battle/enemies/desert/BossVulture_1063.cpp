#include "battle/core/map/CameraController.h"
#include "battle/enemies/CampaignBoss.h"
#include "engine/animation/Animator.h"

namespace qm {
namespace {

constexpr int kMostEggs = 3;

/// Lies where it was dropped and bursts when its clip says so, whatever has become of the vulture. Each egg has an
/// area of its own, so two eggs that burst together both hurt; a laid egg is dropped once its clip ends.
class BossVultureEgg final : public Component {
 public:
  void Active(BaseUnit& boss, Vec2 position, Sound sfxExplode) {
    SetPosition(position);
    GetNode().SetDepth(position.y);
    hitBoxEgg->Initialize(&boss);
    hitBoxEgg->Active();
    anim->On("Explode", {&boss, [this, &boss, sfxExplode] {
                           fxExplode->Play();
                           hitBoxEgg->ApplyDamage(boss.SkillHit(2.5f));
                           hitBoxEgg->Deactive();
                           CameraController::Instance().AddShake(CameraShakeType::Medium);
                           boss.PlaySfx(sfxExplode);
                         }});
    anim->On("Deactive", {this, [this] { GetNode().Destroy(); }});
  }

 private:
  Ref<Animator> anim;
  Ref<HitBoxDamage> hitBoxEgg;
  Ref<ParticleEffect> fxExplode;
  FIELDS(anim, hitBoxEgg, fxExplode)
};

/// Shoots feathers, drops eggs that burst as she circles, and stoops on the thickest crowd.
class BossVulture_1063 final : public CampaignBoss {
 public:
  /// The family readies the skills 3 s after renewal; a boss is renewed in the step in which it is first shown and
  /// created, and never again, so that is also 3 s after its creation.
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownFeather, Play(0));
    AddSkill(cooldownFlyEgg, Bound(&BossVulture_1063::BeginFlight));
    AddSkill(cooldownStrike, Bound(&BossVulture_1063::Disappear));
    for (HitBoxDamage* feather : feathers) HitOnTouch(*feather, SkillHit(2), impactAttack);
    OnAnimEnd(animationController->animSkill_2, &BossVulture_1063::Stoop);
    OnEvent(eventStrike, &BossVulture_1063::ApplyDamageStrike);
    EndSkillAfter({0});
    EndSkillAfter(animStrike);
    Detach(groupFeather);
    Detach(fxStrikeGround);
  }

 private:
  /// The feathers fly as one group, 15 units in a second from the middle of the body toward the farthest enemy.
  void ReleaseSkill() override {
    const BaseUnit* victim = FarthestEnemy();
    if (!victim) return;
    Node& group = *groupFeather;
    group.Show();
    group.SetPosition(BodyCenter());
    Extensions::FaceUpAxisToPoint(group, victim->BodyCenter());
    for (HitBoxDamage* feather : feathers) feather->Active();
    const Vec2 up = Rotated({0, 1}, group.Rotation());
    Tween::Move(group, group.Position() + up * kThrowDistance, 1).OnComplete(&group, [this] {
      groupFeather->Hide();
      for (HitBoxDamage* feather : feathers) feather->Deactive();
    });
    Face(victim->Position());
    PlaySfx(sfxFeather);
  }

  void BeginFlight() {
    animationController->PlayAnimSkill(1, true);
    lastTimeSpawnEgg = Time::Now();
    Start(Roam(6, 2.3f, flyDuration, [this] {
      if (IsDue(lastTimeSpawnEgg, 1)) SpawnEgg();
    }));
  }

  void SpawnEgg() {
    std::erase(eggs, nullptr);
    if (Count(eggs) >= kMostEggs) return;
    eggs.push_back(&eggPrefab.Instantiate<BossVultureEgg>());
    eggs.back()->Active(*this, Position(), sfxEggExplode);
  }

  void Disappear() {
    ActiveHpAndCollider(false);
    animationController->PlayAnimSkill(2);
    const BaseUnit* crowd = GetMostCrowdedEnemy(10, 2);
    skillPoint = crowd ? crowd->Position() : Position();
  }

  void Stoop() {
    hitBoxStrike->Active(skillPoint);
    SetPosition(skillPoint);
    animationController->PlayAnim(animStrike);
  }

  void ApplyDamageStrike() {
    fxStrikeGround->PlayAt(skillPoint);
    Land(*hitBoxStrike, SkillHit(2.5f), sfxStrike);
    ActiveHpAndCollider(true);
    SetReadyIn(actionSkill, cooldownStrike);
  }

  std::vector<Ref<BossVultureEgg>> eggs;
  double lastTimeSpawnEgg = 0;

  float cooldownFeather = 8, cooldownFlyEgg = 13, cooldownStrike = 11;
  float flyDuration = 4;
  std::string animStrike = "strike", eventStrike = "strike";
  Prefab eggPrefab;
  Ref<Node> groupFeather;
  std::vector<Ref<HitBoxDamage>> feathers;
  Ref<HitBoxDamage> hitBoxStrike;
  Ref<ParticleEffect> fxStrikeGround;
  Sound sfxFeather, sfxEggExplode, sfxStrike;
  FIELDS(cooldownFeather, cooldownFlyEgg, cooldownStrike, flyDuration, animStrike, eventStrike, eggPrefab, groupFeather,
         feathers, hitBoxStrike, fxStrikeGround, sfxFeather, sfxEggExplode, sfxStrike)
};

REGISTER(BossVulture_1063)
REGISTER(BossVultureEgg)

}  // namespace
}  // namespace qm
