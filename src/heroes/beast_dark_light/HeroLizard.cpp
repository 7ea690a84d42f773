/*
 * Runs a melee hero with a timed giant form, a four-blow strike, a thrown glaive and a passive
 * chance of pure damage. InitSkills caches the skill data and binds the animation events, and it
 * is those events that bring on the giant form, the blows and the throw. The giant flag feeds both
 * the stat modifiers and the strike's cooldown, which ties the two skills together. A throw passes
 * through ThrowGlaive, LandGlaive and ExplodeGlaive, which share skillPoint as landing place and
 * centre of the burst.
 */
#include "heroes/beast_dark_light/HeroLizard.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kGiantScale = 1.5f;
constexpr float kGiantStep = 0.5f;
constexpr float kStrikeTimeScale = 2;
// Both the divisor of the strike's damage and the number of the finishing blow, so it has to match
// how often the animation raises eventStrike.
constexpr int kStrikeBlows = 4;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kKnockBackRange = 0.4f;
constexpr float kGlaiveSecondsPerUnit = 0.05f;
constexpr float kGlaiveFuse = 1.5f;
constexpr float kCrowdRadius = 1.5f;

}  // namespace

REGISTER(HeroLizard)
REGISTER(HeroLizardGlaiveGround)
REGISTER(SK_Lizard_0)
REGISTER(SK_Lizard_1)
REGISTER(SK_Lizard_2)
REGISTER(SK_Lizard_3)

void HeroLizard::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataGiant = SkillData<SK_Lizard_0>(0);
  skillDataStrike = SkillData<SK_Lizard_1>(1);
  skillDataThrow = SkillData<SK_Lizard_2>(2);
  skillDataPureDamage = SkillData<SK_Lizard_3>(3);
  hitBoxStrike->Initialize(this);
  hitBoxExplode = PreviewHitBox(2, SkillSimulatorType::StraightChangeRangeAOE);
  hitBoxThrow->Initialize(this, {this, &HeroLizard::ApplyDamageGlaiveThrow});
  // An unlearned passive leaves the rate at 0, which RollPure treats as no chance at all.
  ratePurDamage = skLevel_3 >= 1 ? skillDataPureDamage->GetValue(skLevel_3) : 0;
  Detach(fxThrowImpactGround);
  Detach(fxThrowExplode);

  OnEvent(eventGiant, [this] { ActiveGiant(true); });
  OnEvent(eventStrike, &HeroLizard::ApplyDamageStrike);
  OnEvent(eventThrow, [this] {
    ThrowGlaive();
    ResetAction(true);  // The glaive flies on by itself.
  });
  // The throw is not listed, because its event handler ends that action itself.
  EndSkillAfter({0, 1});
}

void HeroLizard::HideAllFxAndItems() {
  BaseHeroMelee::HideAllFxAndItems();
  fxGiant->Stop();
  glaive->Hide();
}

void HeroLizard::Die() {
  BaseHeroMelee::Die();
  fxGiant->Stop();
}

void HeroLizard::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isActivatingGiant) AddModifier(skillDataGiant->GetGiantModifiers(skLevel_0));
  if (skLevel_3 > 0) AddModifier(skillDataPureDamage->GetPermanentModifiers(skLevel_3));
}

// Without the test for a rate above 0, a roll of exactly 0 would still pass the comparison.
bool HeroLizard::RollPure() const { return ratePurDamage > 0 && Random::Range(0.f, 1.f) <= ratePurDamage; }

// The giant form.

void HeroLizard::ActiveGiant(bool isOn) {
  // LoadPermanentModifiers reads this flag, so it has to change before the stats are reloaded.
  isActivatingGiant = isOn;
  // Taken before the reload, so that the hero keeps his share of hp rather than the amount. At 600
  // of 1000 hp the share is 0.6; if the maximum becomes 1500, he stands at 900, and the way back
  // works alike.
  const float share = hpPercent();
  ReloadStats();
  SetHp(share * stats.maxHp);
  if (isOn) {
    fxGiant->Play();
    if (!routineGiant.IsRunning()) routineGiant = Start(RoutineGiant());
    PlaySfx(sfxGiant);
    // A learned strike is ready at once when the giant form begins.
    if (skLevel_1 > 0) skillControllers.at(1)->ResetCooldown();
  } else {
    fxGiant->Stop();
    routineGiant.Stop();
    routineGiant = {};
  }
  GetNode().SetLocalScale(isOn ? kGiantScale : 1);
}

Routine HeroLizard::RoutineGiant() {
  // Time is counted in steps of kGiantStep, and a step that ends during a pause is not counted. A
  // duration that is no multiple of the step is rounded up: 1.2 seconds takes three steps.
  for (float remaining = BaseSkillData::AtLevel(skillDataGiant->durations, skLevel_0); remaining > 0;) {
    co_await Seconds(kGiantStep);
    if (!isPause) remaining -= kGiantStep;
  }
  ActiveGiant(false);
}

std::vector<StatModifier> SK_Lizard_0::GetGiantModifiers(int skillLevel) const {
  return {{StatModifierType::MaxHpPercent, GetValue(skillLevel)}, {StatModifierType::AttackSpeed, buffAttackSpeed}};
}

std::string SK_Lizard_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(buffAttackSpeed), AtLevel(durations, 1)},
                                     {Rate(GetValue(2))},
                                     {AtLevel(durations, 3)}});
}

// The strike.

void HeroLizard::UseSkill_1() {
  animationController->PlayAnimSkill(1, false, kStrikeTimeScale);
  // The count must start afresh with each cast, since it decides which blow is the last.
  strikeHit = 0;
  hitBoxStrike->Active();
}

void HeroLizard::ApplyDamageStrike() {
  const float multiply = SkillValue(1);
  const float byHp = BaseSkillData::AtLevel(skillDataStrike->extraDamageByCurrentHp, skLevel_1);
  ++strikeHit;
  // Works on a list of its own, so that units leaving nearbyEnemies while the blows land do not
  // disturb the loop.
  for (BaseUnit* enemy : UnitList(hitBoxStrike->nearbyEnemies)) {
    AttackData blow = SkillHit(multiply).Split(kStrikeBlows);
    // Only the finishing blow adds a share of the hp the enemy has left at that moment: a share of
    // 0.1 against 500 hp adds 50.
    if (byHp > 0 && strikeHit >= kStrikeBlows) blow = blow.WithExtraDamage(byHp * enemy->hp);
    if (RollPure()) blow = blow.Pure();
    enemy->TakeAttack(blow, impactAttack);
  }
  // The hit box has to stay active up to the fourth blow, because every blow reads its targets
  // from it.
  if (strikeHit >= kStrikeBlows) {
    hitBoxStrike->ApplyCCs({{.attacker = this,
                             .type = CrowdControlType::KnockBack,
                             .duration = kKnockBackSeconds,
                             .rate = 1,
                             .value = kKnockBackRange}});
    hitBoxStrike->Deactive();
  }
  ShakeCamera(CameraShakeType::Light);
  PlaySfxAudioManager(sfxStrike);
}

// In the giant form a cooldown of 8 seconds falls to 4 at the default reduction of 0.5. The floor
// of one second holds in either form, and a null unit or another hero simply gets the base
// cooldown.
float SK_Lizard_1::GetCooldown(const BaseUnit* unit, int skillLevel) const {
  float seconds = BaseSkillData::GetCooldown(unit, skillLevel);
  const auto* lizard = dynamic_cast<const HeroLizard*>(unit);
  if (lizard && lizard->isActivatingGiant) seconds *= 1 - reduceCooldownWhenGiant;
  return std::max(seconds, 1.f);
}

std::string SK_Lizard_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(reduceCooldownWhenGiant)},
                                     {Rate(GetValue(2))},
                                     {Rate(GetValue(3))},
                                     {Rate(AtLevel(extraDamageByCurrentHp, 4))}});
}

// The glaive.

void HeroLizard::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  // A dragged cast aims by hand and an automatic one at the thickest crowd, giving up if there is
  // none. Any other cast leaves skillPoint as it was.
  if (isDraggedCast()) {
    skillPoint = DragPoint(2);
  } else if (useSkillActionType == SkillActionType::Auto) {
    const BaseUnit* crowded = GetMostCrowdedEnemy(skRange_2, kCrowdRadius);
    if (!crowded) return ResetAction(true);
    skillPoint = crowded->Position();
  }
  Face(skillPoint);
}

void HeroLizard::ThrowGlaive() {
  PlaySfx(sfxThrow);
  hitBoxExplode->Active(skillPoint);
  Detach(glaive);
  glaive->Show();
  // The last throw left the glaive showing its ground picture, so it goes back to the flying one
  // first.
  glaive->Reset();
  glaive->SetPosition(BodyCenter());
  Extensions::FaceUpAxisToPoint(glaive->GetNode(), skillPoint);
  hitBoxThrow->Active();
  Tween::Move(glaive, skillPoint, Distance(BodyCenter(), skillPoint) * kGlaiveSecondsPerUnit)
      .OnComplete(glaive, [this] { LandGlaive(); });
}

void HeroLizard::LandGlaive() {
  hitBoxThrow->Deactive();
  fxThrowImpactGround->PlayAt(skillPoint);
  glaive->OnGround();
  // The glaive keeps its own time, so that it bursts even if he falls meanwhile.
  glaive->Delay(kGlaiveFuse, [this] { ExplodeGlaive(); });
}

void HeroLizard::ExplodeGlaive() {
  glaive->Hide();
  fxThrowExplode->PlayAt(skillPoint);
  // The burst is still seen and heard if he has died during the fuse, but it deals no damage.
  if (!isDead()) {
    const float stun = BaseSkillData::AtLevel(skillDataThrow->stunRate, skLevel_2);
    AttackData burst = SkillHit(SkillValue(2));
    if (stun > 0) {
      burst = burst.WithCC(
          {.attacker = this, .type = CrowdControlType::Stun, .duration = skillDataThrow->duration, .rate = stun});
    }
    if (RollPure()) burst = burst.Pure();
    hitBoxExplode->ApplyDamage(burst);
  }
  ShakeCamera(CameraShakeType::Heavy);
  PlaySfx(sfxExplode);
  hitBoxExplode->Deactive();
}

void HeroLizard::ApplyDamageGlaiveThrow(BaseUnit& unit) {
  AttackData cut = GetBasicAttackData(skillDataThrow->throwDamage);
  // GetBasicAttackData may have rolled pure damage; these two lines undo that, so the passing cut
  // is always physical.
  cut.damageType = DamageType::Physical;
  cut.isPureDamage = false;
  unit.TakeAttack(cut, impactAttack);
}

std::string SK_Lizard_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(throwDamage), Rate(GetValue(1))},
                                     {Rate(GetValue(2))},
                                     {Rate(GetValue(3)), Rate(AtLevel(stunRate, 3)), duration}});
}

// The passive.

AttackData HeroLizard::GetBasicAttackData(float damageMultiply) {
  if (!RollPure()) return BaseHeroMelee::GetBasicAttackData(damageMultiply);
  AttackData pure = SkillHit(1, DamageType::Physical).Pure();
  // SkillHit built this attack, so it has to be marked as a basic attack again.
  pure.attackType = AttackType::BasicAttack;
  return pure;
}

std::vector<StatModifier> SK_Lizard_3::GetPermanentModifiers(int skillLevel) const {
  const float extra = AtLevel(extraDamageToShield, skillLevel);
  if (skillLevel <= 0 || extra <= 0) return {};
  return {{StatModifierType::ExtraDamageToShield, extra}};
}

std::string SK_Lizard_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(extraDamageToShield, 1))},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(extraDamageToShield, 3))}});
}

void HeroLizardGlaiveGround::Reset() {
  spFlying->Show();
  spOnGround->Hide();
}

void HeroLizardGlaiveGround::OnGround() {
  spFlying->Hide();
  spOnGround->Show();
  // ThrowGlaive turned the node towards its target; the lying picture needs it upright again.
  GetNode().SetRotation(0);
}

}  // namespace qm
