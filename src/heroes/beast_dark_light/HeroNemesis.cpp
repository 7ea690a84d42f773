/*
 * Runs a ranged caster with a damaging field, a beam, a ball that drags enemies into a black hole,
 * and a volley of dark balls. The UseSkill methods aim and prepare, and animation events then
 * release the effect. The field and the black hole live on as routines after their release, each
 * with an on/off method that also clears up its hit box and effects. HideAllFxAndItems and
 * DeactiveHitBoxes go through those same methods, so an interrupted skill and a finished one end
 * alike.
 */
#include "heroes/beast_dark_light/HeroNemesis.h"

#include "battle/core/SkillKit.h"
#include "engine/audio/AudioSource.h"

namespace qm {

namespace {

constexpr float kBeamSeconds = 0.5f;
constexpr float kPullScatter = 0.5f;
constexpr float kBlackHoleDelay = 0.2f;
constexpr float kDarkBallInterval = 0.2f;

}  // namespace

REGISTER(HeroNemesis)
REGISTER(SK_Nemesis_0)
REGISTER(SK_Nemesis_1)
REGISTER(SK_Nemesis_2)
REGISTER(SK_Nemesis_3)

void HeroNemesis::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataDarkField = SkillData<SK_Nemesis_0>(0);
  skillDataBlackHole = SkillData<SK_Nemesis_2>(2);
  skillDataDarkBalls = SkillData<SK_Nemesis_3>(3);
  // Built once and kept, so that entering and leaving the field hand over the same aura. It is
  // empty while the skill is unlearned, and both callbacks check for that.
  auraData = skillDataDarkField->GetAura(this, skLevel_0);

  hitBoxDarkField = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxBlackHole = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  hitBoxAuraDarkField->InitAuraDebuff(this, skillDataDarkField->radius, {this, &HeroNemesis::OnEnemyInDarkField},
                                      {this, &HeroNemesis::OnEnemyOutDarkField});
  hitBoxKame->Initialize(this, {this, &HeroNemesis::ApplyDamageKame});
  blackHoleBullet->Initialize(this, {this, &HeroNemesis::BulletPullEnemyOnPath});
  Detach(fxDarkField);
  for (ParticleEffect* fx : {fxBlackHoleLoop, fxBlackHoleExpode}) {
    Detach(fx);
    fx->GetNode().SetLocalScale(skRadius_2);
  }

  OnEvent(eventDarkField, [this] { ActiveDarkField(true); });
  OnEvent(eventKame, &HeroNemesis::Kame);
  OnEvent(eventBlackHole, &HeroNemesis::ReleaseExplodeBall);
  OnEvent(eventDarkBalls, &HeroNemesis::DarkBalls);
  EndSkillAfter({0, 1, 2, 3});
}

void HeroNemesis::HideAllFxAndItems() {
  ActiveDarkField(false);
  ActiveBlackHole(false);
}

void HeroNemesis::OnSkillEnd() {
  fxChargeDarkField->Stop();
  fxChargeKame->Stop();
}

void HeroNemesis::DeactiveHitBoxes() {
  HideAllFxAndItems();
  // A ball in flight would drag enemies on and burst for nothing.
  Tween::Kill(blackHoleBullet);
  blackHoleBullet->Deactive();
  fxKame->Hide();
  fxDarkBalls->Stop();
}

// The dark field.

void HeroNemesis::UseSkill_0() {
  // If AimSkill returns false, the cast stops here, before the base call and the hit box.
  if (!AimSkill(0, TargetInRange(skRange_0))) return;
  BaseHeroRanged::UseSkill_0();
  hitBoxDarkField->Active(skillPoint);
}

void HeroNemesis::ActiveDarkField(bool isOn) {
  hitBoxAuraDarkField->SetActive(isOn);
  audioDarkField->SetActive(isOn);
  if (isOn) {
    // The place comes from the hit box, so UseSkill_0 must have activated it at the aimed point
    // before the event fires.
    fxDarkField->PlayAt(hitBoxDarkField->Position());
    fxChargeDarkField->Play();
    Extensions::CheckActive(*audioDarkField);
    Restart(routineDarkField, RoutineDarkField());
  } else {
    routineDarkField.Stop();
    hitBoxDarkField->Deactive();
    fxDarkField->Stop();
    fxChargeDarkField->Stop();
  }
}

Routine HeroNemesis::RoutineDarkField() {
  // A duration of 3 seconds with an interval of 0.5 makes six ticks, each dealing a sixth of the
  // skill's damage.
  const float ticks = skillDataDarkField->duration / skillDataDarkField->interval;
  co_await Repeat(CeilToInt(ticks), skillDataDarkField->interval, [=, this] {
    hitBoxDarkField->ApplyDamage(SkillAttack(0, DamageType::Magical).Split(RoundToInt(ticks)), impactAttack);
  });
  ResetAction(true);
  ActiveDarkField(false);
}

void HeroNemesis::OnEnemyInDarkField(BaseUnit& enemy) {
  if (auraData) enemy.auraController->TakeAura(*auraData);
}

void HeroNemesis::OnEnemyOutDarkField(BaseUnit& enemy) {
  if (auraData) enemy.auraController->RemoveAura(*auraData);
}

std::optional<Aura> SK_Nemesis_0::GetAura(BaseUnit* unit, int skillLevel) const {
  if (skillLevel < 1) return std::nullopt;
  Aura aura{unit, AuraId::NemesisDarkField, skillLevel};
  // Losses are configured as positive numbers and stored as negative modifiers, so 0.2 becomes
  // -0.2. A loss of 0 adds no modifier.
  const auto lower = [&](StatModifierType resistance, float lost) {
    if (lost > 0) aura.modifiers.push_back({resistance, -lost});
  };
  lower(StatModifierType::PhysicalResistance, AtLevel(debuffPhysicalDef, skillLevel));
  lower(StatModifierType::MagicalResistance, AtLevel(debuffMagicalDef, skillLevel));
  return aura;
}

std::string SK_Nemesis_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(AtLevel(debuffPhysicalDef, skillLevel)), duration});
}

// The beam.

void HeroNemesis::UseSkill_1() {
  if (!AimSkill(1, TargetInRange(skRange_1))) return;
  BaseHeroRanged::UseSkill_1();
  // The beam is placed and turned while it charges, so its direction is settled before Kame shows
  // it.
  fxKame->SetPosition(BodyCenter());
  Extensions::FaceRightAxisToPoint(*fxKame, skillPoint);
  fxChargeKame->Play();
  PlaySfx(sfxKameCharge);
}

void HeroNemesis::Kame() {
  fxChargeKame->Stop();
  fxKame->Show();
  hitBoxKame->Active();
  Delay(kBeamSeconds, [this] { fxKame->Hide(); });
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxKameCast);
}

void HeroNemesis::ApplyDamageKame(BaseUnit& enemy) {
  enemy.TakeAttack(SkillAttack(1, DamageType::Magical), impactSkill);
}

std::string SK_Nemesis_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The black hole.

void HeroNemesis::UseSkill_2() {
  if (!AimSkill(2, GetMostCrowdedEnemy(skRange_2, skRadius_2))) return;
  BaseHeroRanged::UseSkill_2();
  // The clamped point is kept apart from skillPoint, because the ball, the pull, the burst and the
  // black hole all rely on it after the cast.
  blackHolePoint = ClampInMap(skillPoint);
  hitBoxBlackHole->Active(blackHolePoint);
}

void HeroNemesis::ReleaseExplodeBall() {
  PlaySfx(sfxBallCharge);
  // The ball has to be put at its start before the tween is made, since BallSecondsLeft measures
  // from where it is now.
  blackHoleBullet->Active(BodyCenter());
  Tween::Move(blackHoleBullet, blackHolePoint, BallSecondsLeft()).OnComplete(this, [this] { ExplodeBall(); });
}

// Here speedBall is the seconds taken per unit, so a larger value means a slower ball: 6 units at
// 0.1 take 0.6 seconds.
float HeroNemesis::BallSecondsLeft() const { return Distance(blackHoleBullet->Position(), blackHolePoint) * speedBall; }

void HeroNemesis::BulletPullEnemyOnPath(BaseUnit& enemy) {
  // The pull lasts as long as the ball's remaining way, so an enemy caught with 3 units to go at
  // 0.1 is dragged for 0.3 seconds. The scatter keeps the enemies from all ending on one point.
  enemy.Pulled(Extensions::GetRandomPointAround(blackHolePoint, 0, kPullScatter), BallSecondsLeft());
}

void HeroNemesis::ExplodeBall() {
  blackHoleBullet->Deactive();
  fxBlackHoleExpode->PlayAt(blackHolePoint);
  hitBoxBlackHole->ApplyDamage(SkillAttack(2, DamageType::Magical));
  ShakeCamera(CameraShakeType::Medium, true);
  PlaySfx(sfxBlackHoleExplode);
  // The hit box used for the burst stays active for the black hole's ticks. If the hero is dead,
  // the same call switches it off instead.
  ActiveBlackHole(!isDead());
}

void HeroNemesis::ActiveBlackHole(bool isOn) {
  // Restart puts a new routine in the handle, so a new black hole takes the place of one still
  // running.
  if (isOn) return Restart(routineBlackHole, RoutineBlackHole());
  routineBlackHole.Stop();
  fxBlackHoleLoop->Stop();
  hitBoxBlackHole->Deactive();
}

Routine HeroNemesis::RoutineBlackHole() {
  co_await Seconds(kBlackHoleDelay);
  fxBlackHoleLoop->PlayAt(blackHolePoint);
  co_await Seconds(1);
  PlaySfxAudioManager(sfxBlackHoleLoop);
  const float seconds = skillDataBlackHole->blackHoleDuration;
  // A duration of 5 gives ticks 0 to 4, one second apart, each with a fifth of the black hole's
  // damage. The first comes 1.2 seconds after the burst: the short delay plus one second.
  for (int tick = 0; tick < seconds; ++tick) {
    hitBoxBlackHole->ApplyDamage(SkillHit(skillDataBlackHole->blackHoleDamage, DamageType::Magical).Split(seconds));
    co_await Seconds(1);
  }
  ActiveBlackHole(false);
}

StatAdjustments SK_Nemesis_2::GetDebuffs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{unit, {StatModifierType::MoveSpeed, -debuffSpeed}, duration}};
}

CrowdControls SK_Nemesis_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  // Levels with no silence rate yield no crowd control at all.
  const float rate = AtLevel(silenceRate, skillLevel);
  if (rate <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::Silent, .duration = silenceDuration, .rate = rate}};
}

std::string SK_Nemesis_2::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, Rate(debuffSpeed), duration, Rate(blackHoleDamage), blackHoleDuration},
                                     {Rate(AtLevel(silenceRate, 2)), silenceDuration},
                                     {damage}});
}

// The dark balls.

void HeroNemesis::UseSkill_3() {
  BaseHeroRanged::UseSkill_3();
  PlaySfx(sfxBallCharge);
}

void HeroNemesis::DarkBalls() {
  const UnitList enemies = GetEnemyInRange(skRadius_3);
  // The targets are chosen once, at the event; enemies who come into range later are not hit, and
  // with nobody there no volley starts.
  if (!enemies.empty()) Start(RoutineApplyDamageBalls(enemies));
}

// The list is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's list would dangle after the first wait.
Routine HeroNemesis::RoutineApplyDamageBalls(UnitList inRangeEnemies) {
  const int hits = skillDataDarkBalls->totalHits;
  // Multiplying by the hits before splitting leaves each ball the full skill value: 0.5 over 8
  // hits is 4 in total, or 0.5 a ball.
  const AttackData ball = SkillHit(SkillValue(3) * hits, DamageType::Magical).Split(hits);
  const float leech = BaseSkillData::AtLevel(skillDataDarkBalls->leechByDamageDealt, skLevel_3);
  // The healing allowance is fixed when the volley starts: 0.3 of 1000 maximum hp gives 300. Once
  // it is used up, later balls still hit but heal nothing.
  float healingLeft = skillDataDarkBalls->leechMaxByHp * stats.maxHp;
  fxDarkBalls->Play();
  co_await Repeat(hits, kDarkBallInterval, [&] {
    // Each ball draws its victim anew, so one enemy may be hit several times. With no victim the
    // healing is 0, and the sound and shake still play.
    BaseUnit* victim = RandomUnit(inRangeEnemies);
    const float healing = victim ? victim->TakeAttack(ball, impactSkill) * leech : 0;
    if (healingLeft > 0) GetHeal(this, healing, /*sharedHeal=*/false, /*showFx=*/false);
    healingLeft -= healing;
    PlaySfx(sfxBallCast);
    ShakeCamera(CameraShakeType::Light);
  });
  fxDarkBalls->Stop();
}

std::string SK_Nemesis_3::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{totalHits, damage}, {damage, Rate(AtLevel(leechByDamageDealt, 2))}, {damage}});
}

}  // namespace qm
