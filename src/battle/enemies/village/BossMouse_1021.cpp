/*
 * Runs a boss that hides behind a decoy and throws daggers in a fan. Invisible places the decoy
 * first, then sets isHiding, which suspends his behaviour, health bar and targeting until a delay
 * clears it. The decoy is a unit of its own that joins the boss's team, takes over his attackers
 * and removes itself after its duration.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/enemies/CampaignBoss.h"
#include "data/stats/StatUtils.h"
#include "data/units/EnemyData.h"

namespace qm {
namespace {

/// Stands where the mouse stood and draws the attacks that were meant for him, for a few seconds.
class BossMouseIllusion final : public BaseUnit {
 public:
  void Appear(const BaseEnemy& boss) {
    // A decoy still standing leaves the team first, so it is not added twice.
    if (IsActive()) Die();
    GetNode().SetTag(boss.Tag());
    // Filled before Active, because CalculateCurrentStats works from baseStats.
    baseStats = boss.enemyData->CalculateStats(boss.level, {});
    Active(boss.Position());
    CurrentMode().AddToTeam(*this);
    SetHp(boss.hp);
    boss.target ? Face(boss.target->Position()) : Face(boss.isFacingRight());
    for (BaseUnit* enemy : GetAliveEnemies()) {
      if (enemy->target == &boss) enemy->SetTarget(this);
    }
    Delay(duration, [this] { Die(); });
  }

  bool isImmuneCC() const override { return true; }

  // Does not call the base version: the decoy leaves its team and is switched off, ready for
  // Appear to use again.
  void Die() override {
    FxController::Instance().SpawnFx(fxSmoke, BodyCenter());
    CurrentMode().RemoveFromTeam(*this);
    Deactive();
  }

 private:
  void CalculateCurrentStats() override { stats = StatUtils::ApplyModifiers(baseStats, modifiers); }
  void UpdateBattleState() override {}

  Stats baseStats;

  float duration = 4;
  Prefab fxSmoke;
  FIELDS(duration, fxSmoke)
};

/// A thief who slips away behind a decoy, and throws a fan of daggers.
class BossMouse_1021 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownInvisible, Bound(&BossMouse_1021::Invisible), WhenInAttackRange());
    AddSkill(cooldownDagger, Play(1));
    for (HitBoxDamage* dagger : daggers) HitOnTouch(*dagger, SkillHit(2), impactAttack, sfxDaggerImpact);
    EndSkillAfter({1});
    Detach(illusion);
  }

  void Intro(Vec2 spawnPosition, Callback<> callback) override {
    CampaignBoss::Intro(spawnPosition, std::move(callback));
    PlaySfx(sfxIntro);
  }

  bool isTargetable() const override { return !isHiding && CampaignBoss::isTargetable(); }
  // Hiding stops him from being targeted, not from being hurt while he is alive.
  bool isDamageable() const override { return isHiding ? !isDead() : CampaignBoss::isDamageable(); }
  void UpdateBehavior() override {
    if (!isHiding) CampaignBoss::UpdateBehavior();
  }
  void UpdateHealthBar() override {
    if (!isHiding) CampaignBoss::UpdateHealthBar();
  }

 private:
  void Renew() override {
    CampaignBoss::Renew();
    // Clears a hiding state left over from an earlier life, which would otherwise keep his
    // behaviour switched off.
    isHiding = false;
  }

  void ReleaseNormalAttack() override {
    if (!target) return;
    combat.FireBasicBullet(bulletPrefab, impactAttack);
    // Names BaseUnit directly, which bypasses any CampaignBoss version.
    BaseUnit::ReleaseNormalAttack();
  }

  void ReleaseSkill() override {
    constexpr float kFan[] = {0, 7.5f, -7.5f};
    // The first three daggers fly at 0, 7.5 and -7.5 degrees from the aim; any further ones fly
    // straight.
    for (int index = 0; index < Count(daggers); ++index)
      Fling(*daggers[index], HasIndex(kFan, index) ? kFan[index] : 0);
    PlaySfx(sfxThrowDagger);
  }

  void Invisible() {
    const Vec2 spot = Map().ClampPointInMap(
        Extensions::GetRandomPointAround(Position(), 0.8f * stats.attackRange, stats.attackRange));
    // Must come before the lines below, since the decoy copies his position, target and facing as
    // they are now.
    illusion->Appear(*this);
    isHiding = true;
    animationController->SetDefaultColor();
    animationController->PlayAnimSkill(0, true);
    Face(spot);
    if (hpBar) hpBar->Deactive();
    PlaySfx(sfxHide);
    // A delay rather than the tween's end, which a knock would cut off and leave him hidden for good.
    const float seconds = Distance(Position(), spot) * 0.3f;
    rigid->TweenTo(spot, seconds);
    Delay(seconds, [this] {
      // Cleared before UpdateHealthBar, which does nothing while he is hiding.
      isHiding = false;
      ResetAction(true);
      UpdateHealthBar();
      PlaySfx(sfxAppear);
    });
  }

  bool isHiding = false;

  float cooldownInvisible = 10, cooldownDagger = 8;
  Prefab bulletPrefab;
  Ref<BossMouseIllusion> illusion;
  std::vector<Ref<HitBoxDamage>> daggers;
  Sound sfxIntro, sfxHide, sfxAppear, sfxThrowDagger, sfxDaggerImpact;
  FIELDS(cooldownInvisible, cooldownDagger, bulletPrefab, illusion, daggers, sfxIntro, sfxHide, sfxAppear,
         sfxThrowDagger, sfxDaggerImpact)
};

REGISTER(BossMouse_1021)
REGISTER(BossMouseIllusion)

}  // namespace
}  // namespace qm
