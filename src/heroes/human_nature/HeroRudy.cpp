/*
 * Runs a melee hero's four skills: a beam, a healing swing, a shield and a pair of slashes that
 * can send out a blast. Apart from the shield, a cast settles the aim and opens a hit box, and a
 * named event later deals the damage. An auto cast takes its direction from the target, while
 * other casts use the direction already stored. The beam's immunity flag, the slash count and the
 * restored energy carry state from the cast to those later calls.
 */
#include "heroes/human_nature/HeroRudy.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"

namespace qm {

namespace {

constexpr float kKnockBackSeconds = 0.3f;
constexpr float kBlastReach = 10;
// The full reach of 10 units takes 10 * 0.08 = 0.8 seconds.
constexpr float kBlastSecondsPerUnit = 0.08f;
/// The slash that sends the blast on.
constexpr int kBlastSlash = 2;

}  // namespace

REGISTER(HeroRudy)
REGISTER(SK_Rudy_0)
REGISTER(SK_Rudy_1)
REGISTER(SK_Rudy_2)
REGISTER(SK_Rudy_3)

void HeroRudy::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataBeam = SkillData<SK_Rudy_0>(0);
  hitBoxBeam->Initialize(this);
  skillDataSwing = SkillData<SK_Rudy_1>(1);
  hitboxSwing = PreviewHitBox(1, SkillSimulatorType::HalfCircle);
  skillDataShield = SkillData<SK_Rudy_2>(2);
  skillDataSlash = SkillData<SK_Rudy_3>(3);
  hitBoxSlash->Initialize(this);
  // The blast hurts through a callback for the enemy it meets, where the beam, the swing and the
  // slashes call ApplyDamage themselves.
  hitBoxBlast->Initialize(this, {this, &HeroRudy::ApplyDamageBlast});

  OnEvent(eventBeam, &HeroRudy::ApplyDamageBeam);
  OnEvent(eventSwing, &HeroRudy::Swing);
  OnEvent(eventShield, &HeroRudy::ShieldUp);
  OnEvent(eventSlash, &HeroRudy::Slash);
  EndSkillAfter({0, 1, 2, 3});
}

// The blast's box is not closed here: once released it flies on by itself, and the end of its
// tween in ReleaseBlast closes it.
void HeroRudy::DeactiveHitBoxes() {
  hitBoxBeam->Deactive();
  hitboxSwing->Deactive();
  hitBoxSlash->Deactive();
}

// Only the direction counts, not its length: (3, 4) with a distance of 10 gives an offset of (6,
// 8).
Vec2 HeroRudy::AimAhead(float distance) const { return BodyCenter() + Normalized(skillDirection) * distance; }

// Fighting beside Drogo.

void HeroRudy::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  const auto isDrogo = [](const BaseUnit* ally) {
    const auto* hero = dynamic_cast<const BaseHero*>(ally);
    // An ally that is not a hero makes the cast null and is passed over.
    return hero && hero->battleData.id == HeroID::Drogo;
  };
  if (!AnyOf(GetAllies(), isDrogo)) return;
  // Raised before the stats are reloaded, because LoadPermanentModifiers adds the attack bonus
  // only when it finds this flag set.
  isActiveDrogoModifiers = true;
  ReloadStats();
  AdjustEnergy(skillDataBeam->energyDrogoBuff, /*showText=*/true);
  ReloadStats();
}

void HeroRudy::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isActiveDrogoModifiers) AddModifier(skillDataBeam->BuffsDamage());
}

std::vector<StatModifier> SK_Rudy_0::BuffsDamage() const { return {{StatModifierType::AttackPercent, damageBuffs}}; }

// The beam.

void HeroRudy::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  if (useSkillActionType == SkillActionType::Auto) {
    // Leaves before the beam is shown or the immunity begins, so a cancelled auto cast has nothing
    // to undo.
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  skillPoint = AimAhead(skillDataBeam->range);
  // Hiding first makes a beam that is still showing start over.
  objBeam->Hide();
  objBeam->Show();
  Extensions::FaceRightAxisToPoint(*objBeam, skillPoint);
  hitBoxBeam->Active();
  Face(skillPoint);
  // isImmuneCC answers true from here until the beam is released or the skill ends.
  isDoingBeam = true;
  PlaySfx(sfxBeamCharge);
}

void HeroRudy::ApplyDamageBeam() {
  hitBoxBeam->ApplyDamage(SkillAttack(0).Pure());
  hitBoxBeam->Deactive();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxBeamRelease);
  isDoingBeam = false;
}

void HeroRudy::InterruptAction() { objBeam->Hide(); }

// Only the beam's release ends the immunity in a cast that runs its course; this ends it for any other end.
void HeroRudy::OnSkillEnd() { isDoingBeam = false; }

CrowdControls SK_Rudy_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  CrowdControls controls{
      {.attacker = unit, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = 1}};
  // The stun comes on top of the knock-back, not in its place.
  if (IsTopLevel(skillLevel))
    controls.push_back({.attacker = unit, .type = CrowdControlType::Stun, .duration = duration});
  return controls;
}

std::string SK_Rudy_0::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{energyDrogoBuff, Rate(damageBuffs), Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3)), duration}});
}

// The swing.

void HeroRudy::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    // Only an auto cast turns the box here; other casts use it as it already points.
    Extensions::FaceRightAxisToPoint(hitboxSwing->GetNode(), target->BodyCenter());
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  hitboxSwing->Active();
  Face(skillDirection.x > 0);
}

void HeroRudy::Swing() {
  const float dealt = hitboxSwing->ApplyDamage(SkillAttack(1), impactAttack);
  const float leech = BaseSkillData::AtLevel(skillDataSwing->leechByDamageDealt, skLevel_1);
  // The heal is capped by max hp: 1000 dealt with a leech of 0.3 would give 300, but with 1000 max
  // hp and a cap of 0.25 he gets 250.
  if (leech > 0) GetHeal(this, std::clamp(dealt * leech, 0.f, GetMaxHp() * skillDataSwing->maxLeechByMaxHp));
  hitboxSwing->Deactive();
  PlaySfx(sfxSwing);
}

std::string SK_Rudy_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  const std::string leech = Rate(AtLevel(leechByDamageDealt, skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage, leech}, {damage, leech}, {damage, leech}});
}

// The shield.

void HeroRudy::ShieldUp() {
  // The strength is worked out from his attack at this moment: a skill value of 2 with 300 attack
  // makes a shield of 600.
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Rudy,
                                .type = ShieldType::Absorb,
                                .level = skLevel_2,
                                .value = SkillValue(2) * stats.attack,
                                .duration = skillDataShield->duration});
  PlaySfx(sfxShield);
}

// Called for other shields too, so the effect and the heal are tied to his own id. The heal
// follows whenever that shield is switched off, whatever ended it.
void HeroRudy::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  if (id == ShieldId::Rudy) {
    if (isOn) {
      fxShield->Play();
    } else {
      fxShield->Stop();
      ShieldHeal();
    }
  }
  ReloadStats();
}

void HeroRudy::ShieldHeal() {
  if (skLevel_2 < 1) return;
  const float heal = BaseSkillData::AtLevel(skillDataShield->maxHpRestore, skLevel_2) * GetMaxHp();
  if (heal > 0) GetHeal(this, heal);
}

std::string SK_Rudy_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), duration}, {Rate(GetValue(2))}, {Rate(AtLevel(maxHpRestore, 3))}});
}

// The slashes and the blast.

void HeroRudy::UseSkill_3() {
  BaseHeroMelee::UseSkill_3();
  // Slash counts from here to find the second slash, so the count must start at 0 in each cast.
  slashes = 0;
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_3()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  skillPoint = AimAhead(skillDataSlash->radius);
  hitBoxSlash->GetNode().SetPosition(BodyCenter());
  Extensions::FaceRightAxisToPoint(hitBoxSlash->GetNode(), skillPoint);
  Face(skillPoint);
  hitBoxSlash->Active();
  energyRestored = 0;
}

void HeroRudy::Slash() {
  ++slashes;
  hitBoxSlash->ApplyDamage(SkillAttack(3), impactSlash);
  // The test is for equality, so a cast releases at most one blast. A level whose blast damage is
  // 0 gets an ordinary second slash.
  const bool isBlast = slashes == kBlastSlash && BaseSkillData::AtLevel(skillDataSlash->damageBlast, skLevel_3) > 0;
  if (isBlast) {
    ReleaseBlast();
  } else {
    PlaySfx(sfxSlash);
  }
}

void HeroRudy::ReleaseBlast() {
  ShakeCamera(CameraShakeType::Medium);
  hitBoxSlash->Deactive();
  const Vec2 start = BodyCenter();
  // The line runs from where he stands now through the point aimed at in the cast, and on to the
  // full reach: from (0, 0) with a point at (3, 0) it ends at (10, 0).
  const Vec2 end = start + Normalized(skillPoint - start) * kBlastReach;
  hitBoxBlast->Active(start);
  Extensions::FaceUpAxisToPoint(hitBoxBlast->GetNode(), end);
  Tween::Move(hitBoxBlast, end, Distance(start, end) * kBlastSecondsPerUnit).OnComplete(this, [this] {
    hitBoxBlast->Deactive();
  });
  PlaySfx(sfxBlast);
}

void HeroRudy::ApplyDamageBlast(BaseUnit& enemy) {
  enemy.TakeAttack(SkillHit(BaseSkillData::AtLevel(skillDataSlash->damageBlast, skLevel_3)));
  // Energy comes back only at the top level. With 40 for an enemy and a limit of 200, the first
  // five enemies restore energy and later ones just take the damage.
  if (!skillDataSlash->IsTopLevel(skLevel_3) || energyRestored >= skillDataSlash->maxEnergy) return;
  energyRestored += skillDataSlash->energyPerEnemyHit;
  AdjustEnergy(skillDataSlash->energyPerEnemyHit, /*showText=*/true);
}

std::string SK_Rudy_3::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1))}, {Rate(AtLevel(damageBlast, 2))}, {Rate(AtLevel(damageBlast, 3)), energyPerEnemyHit}});
}

}  // namespace qm
