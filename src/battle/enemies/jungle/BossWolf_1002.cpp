/*
 * Runs a boss that leaps at the farthest enemy in range and strengthens nearby allies with a howl.
 * The leap passes through three steps: BeginLeap stores the landing point, the jump event starts
 * the movement, and the strike follows when the movement completes. The howl is a routine that
 * keeps its effect playing as long as the buffs last.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Leaps on the farthest hero, and howls its pack into a frenzy.
class BossWolf_1002 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownLeap, Bound(&BossWolf_1002::BeginLeap));
    AddSkill(cooldownHowl, Play(1));
    OnEvent(eventJump, &BossWolf_1002::Leap);
    OnEvent(eventHowl, [this] { Start(Howl()); });
    EndSkillAfter({0, 1});
    Detach(fxLeapGround);
  }

 private:
  void ReleaseNormalAttack() override {
    CampaignBoss::ReleaseNormalAttack();
    fxAttack->Play();
  }

  void BeginLeap() {
    const BaseUnit* victim = FarthestWithin(leapRange);
    if (!victim) return CancelSkill();
    // The point is fixed here, not the victim, so someone who moves more than 2 units from it
    // before the landing escapes the strike.
    skillPoint = victim->Position();
    animationController->PlayAnimSkill(0);
    fxLeapCharge->Play();
    PlaySfx(sfxLeapCharge);
  }

  void Leap() {
    fxLeapCharge->Stop();
    PlaySfx(sfxLeap);
    rigid->TweenTo(skillPoint, 0.4f).OnComplete(this, [this] {
      Strike(combat.EnemiesInCircle(skillPoint, 2), SkillHit(3).WithCC(KnockedDown()));
      fxLeapGround->PlayAt(skillPoint);
      Shake();
      PlaySfx(sfxLeapGrounded);
    });
  }

  Routine Howl() {
    const StatAdjustments frenzy = {{this, {StatModifierType::Attack, 0.2f}, durationHowl},
                                    {this, {StatModifierType::AttackSpeed, 0.2f}, durationHowl}};
    for (BaseUnit* ally : GetAllyInRange(3)) ally->buffController->TakeBuffs(frenzy);
    fxHowl->Play();
    PlaySfx(sfxHowl);
    // The buffs are given once, at the start, and carry their own duration. This wait only keeps
    // the effect playing for the same 5 seconds.
    co_await UnpausedSeconds(durationHowl);
    fxHowl->Stop();
  }

  float cooldownLeap = 9, cooldownHowl = 12;
  float leapRange = 6;
  float durationHowl = 5;
  std::string eventJump = "jump", eventHowl = "howl";
  Ref<ParticleEffect> fxAttack, fxLeapCharge, fxLeapGround, fxHowl;
  Sound sfxLeapCharge, sfxLeap, sfxLeapGrounded, sfxHowl;
  FIELDS(cooldownLeap, cooldownHowl, leapRange, durationHowl, eventJump, eventHowl, fxAttack, fxLeapCharge,
         fxLeapGround, fxHowl, sfxLeapCharge, sfxLeap, sfxLeapGrounded, sfxHowl)
};

REGISTER(BossWolf_1002)

}  // namespace
}  // namespace qm
