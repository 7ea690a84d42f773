/*
 * Runs a cyclone that travels in a line, a dash that ends in a second cyclone, and a smoke cloud
 * left on the ground. Skill 0 strikes once its event fires; the dash strikes on the way, and its
 * end event swaps the dash hit box for a routine of repeated hits. The cloud times its own hits
 * but hands them to the hero, who works out the damage, and it tells him when he enters or leaves
 * so that his stats are reloaded. Init must give the cloud its hero before it is first shown.
 */
#include "heroes/human_nature/HeroKenji.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kKnockUpSeconds = 1;
constexpr float kDashSecondsPerUnit = 0.08f;
constexpr float kShadowLag = 0.1f;
constexpr float kSmokeDelay = 0.25f;
constexpr float kSmokeFadeSeconds = 0.5f;

}  // namespace

REGISTER(HeroKenji)
REGISTER(KenjiSmoke)
REGISTER(SK_Kenji_0)
REGISTER(SK_Kenji_1)
REGISTER(SK_Kenji_2)

void HeroKenji::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataDash = SkillData<SK_Kenji_1>(1);
  skillDataSmoke = SkillData<SK_Kenji_2>(2);

  hitBoxCyclone->Initialize(this, {this, &HeroKenji::ApplyDamageCyclone});
  hitboxDash->Initialize(this, {this, &HeroKenji::ApplyDamageDash});
  // ApplyDamageSmoke uses the same radius and hit count, so the cloud's edge matches its damage
  // and its shares add up to the total.
  smoke->Init(*this, skRadius_2, skillDataSmoke->smokeTotalHits);
  Detach(fxCyclone);
  Detach(fxDashShadow);
  Detach(smoke);
  AimFromFeet(1);

  OnEvent(eventCyclone, &HeroKenji::Cyclone);
  OnEvent(eventDashEnd, [this] { ActiveDashCyclone(true); });
  EndSkillAfter({0});
  // The dash closes with an animation of its own, so that one ends the cast. The smoke is in
  // neither call, and resets the action itself.
  EndSkillAfter(animDashEnd);
}

void HeroKenji::Face(bool isRight) {
  BaseHeroMelee::Face(isRight);
  // The shadow was detached in InitSkills, so it is mirrored here by hand.
  fxDashShadow->SetLocalScale({isRight ? 1 : -1, 1});
}

void HeroKenji::HideAllFxAndItems() {
  ActiveDashCyclone(false);
  smoke->Hide();
}

void HeroKenji::OnSkillEnd() { hitboxDash->Deactive(); }

void HeroKenji::DeactiveHitBoxes() { ActiveDashCyclone(false); }

// The cyclone.

void HeroKenji::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  if (useSkillActionType == SkillActionType::Auto) {
    // An auto cast without a target takes the farthest enemy in range, and gives up if there is
    // none.
    if (!target) SetTarget(FarthestFrom(Position(), GetEnemyInRange(skRange_0)));
    if (!target) return ResetAction(true);
    skillDirection = target->Position() - Position();
  }
  // Only the direction counts, not how far the target or the drag is: a direction of (3, 4) and a
  // range of 10 give an offset of (6, 8).
  skillPoint = Position() + Normalized(skillDirection) * skRange_0;
  Face(skillPoint);
}

void HeroKenji::Cyclone() {
  fxCyclone->PlayAt(Position());
  hitBoxCyclone->Active();
  PlaySfx(sfxCyclone);
  PlaySfxAudioManager(sfxCycloneMove);
  Tween::Move(fxCyclone, skillPoint, cycloneTimeMovePerUnit * Distance(Position(), skillPoint))
      .OnComplete(this, [this] {
        fxCyclone->Stop();
        hitBoxCyclone->Deactive();
        // The buff starts when the cyclone has run its course, not at the cast, and GetBuffs gives
        // one only at the top level.
        buffController->TakeBuffs(SkillBuffs(0));
      });
}

void HeroKenji::ApplyDamageCyclone(BaseUnit& enemy) { enemy.TakeAttack(SkillAttack(0)); }

CrowdControls SK_Kenji_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockUp, .duration = kKnockUpSeconds, .value = 1}};
}

StatAdjustments SK_Kenji_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::PhysicalPierce, buffPhysicalPierce}, durationBuff}};
}

std::string SK_Kenji_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {kKnockUpSeconds}, {Rate(buffPhysicalPierce), durationBuff}});
}

// The dash.

std::optional<Vec2> HeroKenji::PickDashPoint() {
  if (isClickedCast()) return MapOrigin();
  if (!PickDashTarget(skRange_1)) return std::nullopt;
  // Lands 0.1 to 0.2 units beside the target rather than on it.
  return Extensions::GetRandomPointAround(target->Position(), 0.1f, 0.2f);
}

void HeroKenji::UseSkill_1() {
  if (!AimSkill(1, isDraggedCast() ? std::nullopt : PickDashPoint())) return;
  // Clamped before the distance is measured, so that he and his shadow share one end point and one
  // time.
  skillPoint = ClampInMap(skillPoint);
  animationController->PlayAnimSkill(1, true);
  hitboxDash->Active();
  ActiveHpAndCollider(false);
  PlaySfx(sfxDash);

  // A dash of 5 units takes 0.4 seconds; the shadow needs as long but starts 0.1 later, and so
  // arrives at 0.5.
  const float seconds = Distance(Position(), skillPoint) * kDashSecondsPerUnit;
  TrailDashShadow(seconds);
  rigid->TweenTo(skillPoint, seconds).OnComplete(this, [this] {
    animationController->PlayAnim(animDashEnd, false, 2);
  });
}

void HeroKenji::TrailDashShadow(float seconds) {
  fxDashShadow->ShowAt(Position());
  Tween::Move(fxDashShadow, skillPoint, seconds).SetDelay(kShadowLag).OnComplete(this, [this] {
    fxDashShadow->Hide();
  });
}

void HeroKenji::ApplyDamageDash(BaseUnit& enemy) { enemy.TakeAttack(SkillAttack(1), impactAttack); }

void HeroKenji::ActiveDashCyclone(bool isOn) {
  // Done for both on and off, as the dash must stop striking when the cyclone takes over and when
  // he is interrupted.
  hitboxDash->Deactive();
  if (isOn) return Restart(routineDashCyclone, RoutineDashCyclone());
  routineDashCyclone.Stop();
  fxDashCyclone->Stop();
}

Routine HeroKenji::RoutineDashCyclone() {
  fxDashCyclone->Play();
  co_await Repeat(skillDataDash->hits, 1, [this] {
    // Enemies are gathered anew for each hit, so one who comes late takes only the shares that are
    // left. A total of 1.5 over 5 hits gives 0.3 each.
    Strike(combat.EnemiesInBox(*hitboxDashCyclone),
           SkillHit(skillDataDash->totalDamageCyclone).Split(skillDataDash->hits));
    PlaySfx(sfxDashRoutineDamage);
  });
  fxDashCyclone->Stop();
}

StatAdjustments SK_Kenji_1::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  // The level data holds the loss as a positive number: 0.2 becomes -0.2.
  return {{unit, {StatModifierType::DefencePercent, -AtLevel(debuffDef, skillLevel)}, durationDebuff}};
}

std::string SK_Kenji_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  const std::string debuff = Rate(AtLevel(debuffDef, skillLevel));
  return DescribeLevels(
      skillLevel, {{damage, debuff, durationDebuff, Rate(totalDamageCyclone), hits}, {damage}, {debuff}, {damage}});
}

// The smoke bomb.

void HeroKenji::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  fxSmokeExplode->Play();
  ApplyDamageSmoke(true);
  Delay(kSmokeDelay, [this] {
    // He may have died during the delay, and then no cloud is left.
    if (isDead()) return;
    PlaySfx(sfxSmoke);
    smoke->Active(Position());
    ResetAction(true);
  });
}

void HeroKenji::ApplyDamageSmoke(bool isInitialDamage) {
  if (isInitialDamage) {
    // The burst is centred on Kenji, the later hits on the cloud, which stays where it was set
    // while he walks on.
    Strike(combat.EnemiesInCircle(Position(), skRadius_2), SkillHit(skillDataSmoke->extraDamage));
  } else {
    Strike(combat.EnemiesInCircle(smoke->Position(), skRadius_2),
           SkillHit(skillDataSmoke->smokeTotalDamage).Split(skillDataSmoke->smokeTotalHits));
  }
}

void HeroKenji::GetInSmoke(bool isInside) {
  isInSmoke = isInside;
  ReloadStats();
}

void HeroKenji::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isInSmoke) AddModifier(skillDataSmoke->GetSmokeBuffs());
}

std::vector<StatModifier> SK_Kenji_2::GetSmokeBuffs() const {
  return {{StatModifierType::AttackSpeed, buffAttackSpeed}, {StatModifierType::BasicAttackDodgeRate, rateDodge}};
}

std::string SK_Kenji_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(smokeTotalDamage), duration}, {Rate(buffAttackSpeed), Rate(rateDodge)}});
}

void KenjiSmoke::Init(HeroKenji& owner, float radius, int hits) {
  hero = &owner;
  totalHits = hits;
  hitBox->radius = radius;
  // Makes one handler for entering and one for leaving; both ignore bodies other than the hero's.
  const auto report = [this](bool isInside) {
    return [this, isInside](Collider& other) {
      // The cloud also reports him gone while the battle is taken down, when his team may be gone already.
      if (UnitOfBody(other) == hero && hero->IsActive()) hero->GetInSmoke(isInside);
    };
  };
  hitBox->onEnter.Connect(hero, report(true));
  hitBox->onExit.Connect(hero, report(false));
}

void KenjiSmoke::Active(Vec2 position) {
  ShowAt(position);
  fx->Play();
}

void KenjiSmoke::Deactive() {
  fx->Stop();
  Delay(kSmokeFadeSeconds, [this] { Hide(); });
}

// Each showing starts its own run of hits, so Active needs no separate start.
void KenjiSmoke::OnShow() { Start(RoutineDamage()); }

Routine KenjiSmoke::RoutineDamage() {
  co_await hero->Repeat(totalHits, 1, [this] { hero->ApplyDamageSmoke(false); });
  // Comes after the last hit, so the cloud deals no damage while it fades.
  Deactive();
}

}  // namespace qm
