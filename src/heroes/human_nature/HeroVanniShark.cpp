/*
 * Runs a summoned fighter that bites in a small circle and picks at random between two cooldown
 * skills. IsReadySkill stores the choice, UseSkill begins it, and an animation event lands it: the
 * smash strikes once through its hit box, while the charge moves the body and hits enemies as its
 * box touches them. OnSkillEnd closes both boxes whichever skill ran. Its stats come from the
 * summoner's saved ones, so Initialize must run before anything else.
 */
#include "heroes/human_nature/HeroVanniShark.h"

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "heroes/human_nature/HeroVanni.h"

namespace qm {

namespace {

constexpr float kSurfaceDelay = 0.5f;
/// How far ahead of it lies the pool that it dives into.
constexpr float kDiveDistance = 1.43f;
constexpr float kSplashRadius = 1;
constexpr int kMaxSplashBodies = 6;
constexpr float kChargeSecondsPerUnit = 0.1f;
constexpr float kKnockBackSeconds = 0.3f;

}  // namespace

REGISTER(HeroVanniShark)
REGISTER(SK_Vanni_1)

void HeroVanniShark::Initialize(BaseUnit& owner, float lifeTime, float scaleHp, float scaleAttack, float scaleDef) {
  BaseServitor::Initialize(owner, lifeTime, scaleHp, scaleAttack, scaleDef);
  // Casting to a reference throws std::bad_cast if the owner is of another class.
  const auto& vanni = dynamic_cast<const HeroVanni&>(owner);
  // The whole set is copied first and then adjusted. Range and attack speed are the shark's own
  // fixed numbers, while hp, attack and defense are shares: 200 attack at a scale of 0.5 gives
  // 100.
  baseStats = vanni.beginBattleStats;
  baseStats.attackRange = vanni.sharkAttackRange;
  baseStats.attackPerSecond = vanni.sharkAttackSpeed;
  baseStats.maxHp *= scaleHp;
  baseStats.attack *= scaleAttack;
  baseStats.def *= scaleDef;
  combat.maxOverlaps = kMaxSplashBodies;
  BindSkills();
}

void HeroVanniShark::BindSkills() {
  hitBoxSmash->Initialize(this);
  // The charge box reports enemies to a callback as it meets them. The smash box has none and
  // waits for Smash to apply its damage.
  hitBoxCharge->Initialize(this, {this, &HeroVanniShark::ApplyDamageCharge});
  Detach(fxPool);
  Detach(fxSmash);

  OnEvent(eventSmash, &HeroVanniShark::Smash);
  OnEvent(eventCharge, &HeroVanniShark::Charge);
  OnEvent(eventShink, [this] {
    fxWaterSplash->Play();
    ActiveHpAndCollider(false);
  });
  // Only the smash ends with its animation. The charge loops its own, and ends when its movement
  // does.
  EndSkillAfter(animSmash);
}

std::string SK_Vanni_1::GetDescription(int skillLevel) const {
  const std::string attack = Rate(AtLevel(scaleAttack, skillLevel));
  const std::string hp = Rate(AtLevel(scaleHp, skillLevel));
  const std::string def = Rate(AtLevel(scaleDef, skillLevel));
  // The second and third rows tell of the smash and the charge, though the choice of a skill never
  // looks at the level.
  return DescribeLevels(skillLevel,
                        {{attack, hp, def},
                         {Rate(earthquakeDamage), Rate(earthquakeReduceAttackSpeed), durationEathquakeDebuff},
                         {Rate(chargeDamage), Rate(chargeReduceMoveSpeed), durationChargeDebuff},
                         {attack, hp, def}});
}

// Coming and going.

void HeroVanniShark::Active(Vec2 position) {
  summoner->PlaySfx(sfxPool);
  fxPool->PlayAt(position);
  // Sound and timer run on the summoner, because the shark itself is not active until the half
  // second is over.
  summoner->Delay(kSurfaceDelay, Callback<>(this, [this, position] { BaseServitor::Active(position); }));
  // Both cooldowns start at the call, not at the surfacing. With 5 seconds for the smash, it can
  // come 4.5 seconds after the shark does.
  lastTimeSmash = lastTimeCharge = Time::Now();
}

// Deals no damage in spite of its name: the arrival is a splash and a sound.
void HeroVanniShark::ApplyDamageIntro() {
  fxWaterSplash->Play();
  PlaySfx(sfxWaterSplash);
}

void HeroVanniShark::Disappear(float delay) {
  isDisappearing = true;
  StopMove();
  Delay(delay, [this] { Sink(); });
}

void HeroVanniShark::Sink() {
  // Facing the middle of the map first puts the pool, and so the dive, on the inner side.
  Face(CurrentMode().map->GetCenterPoint());
  fxPool->PlayAt(Position() + Vec2(isFacingRight() ? kDiveDistance : -kDiveDistance, 0));
  animationController->PlayAnim(animShink);
}

void HeroVanniShark::Appear(Vec2 position) {
  Intro(position);
  SetPosition(position);
  fxPool->PlayAt(position);
}

// The bite.

void HeroVanniShark::ReleaseNormalAttack() {
  // The circle is drawn around the target, not the shark, and everyone caught takes the full basic
  // attack. The event and the sound below follow even without a target.
  if (target) Strike(combat.EnemiesInCircle(target->BodyCenter(), kSplashRadius), GetBasicAttackData());
  RaiseEventNormalAttack();
  PlaySfxAttack();
}

void HeroVanniShark::PlaySfxAttack() {
  // Bites are heard only when the shark's summoner is the hero now being controlled.
  if (summoner && summoner->battleId == CurrentMode().controllingHeroBattleId) BaseServitor::PlaySfxAttack();
}

// The choice of a skill.

bool HeroVanniShark::IsReadySmash() const {
  return Time::Now() - lastTimeSmash >= cooldownSmash && IsTargetInAttackRange();
}

bool HeroVanniShark::IsReadyCharge() const {
  return Time::Now() - lastTimeCharge >= cooldownCharge && HasEnemyInRange(rangeCharge);
}

bool HeroVanniShark::IsReadySkill() {
  std::vector<SkillType> ready;
  if (IsReadySmash()) ready.push_back(SkillType::Smash);
  if (IsReadyCharge()) ready.push_back(SkillType::Charge);
  if (ready.empty()) return false;
  // UseSkill reads this choice later. The skill not chosen keeps its old time stamp and so stays
  // off cooldown for the next check.
  actionSkill = Random::Pick(ready);
  return true;
}

void HeroVanniShark::UseSkill() {
  BaseServitor::UseSkill();
  StopMove();
  return actionSkill == SkillType::Smash ? BeginSmash() : BeginCharge();
}

void HeroVanniShark::OnSkillEnd() {
  isCharging = false;
  hitBoxCharge->Deactive();
  hitBoxSmash->Deactive();
}

// The smash.

void HeroVanniShark::BeginSmash() {
  lastTimeSmash = Time::Now();
  animationController->PlayAnim(animSmash);
  hitBoxSmash->Active();
}

void HeroVanniShark::Smash() {
  const AttackData quake = SkillHit(skData->earthquakeDamage).WithDebuff(skData->GetEarthquakeDebuffs(this));
  hitBoxSmash->ApplyDamage(quake, impactAttack);
  // Closed at once, so one smash is one hit.
  hitBoxSmash->Deactive();
  fxSmash->PlayAt(Position());
  PlaySfx(sfxSmash);
  CameraController::Instance().AddShake(CameraShakeType::Medium);
}

StatAdjustmentData SK_Vanni_1::GetEarthquakeDebuffs(BaseUnit* shark) const {
  return {shark, {StatModifierType::AttackSpeed, -earthquakeReduceAttackSpeed}, durationEathquakeDebuff};
}

// The charge.

void HeroVanniShark::BeginCharge() {
  // Stamped before the search for prey, so a charge that finds nobody still waits out its
  // cooldown.
  lastTimeCharge = Time::Now();
  const BaseUnit* prey = FarthestFrom(Position(), GetEnemyInRange(rangeCharge));
  if (!prey) return ResetAction(true);
  animationController->PlayAnim(animChargeBegin);
  // The charge goes the full range whatever the distance: prey 3 units away is run through, and
  // the shark stops 7 units from where it began, or at the map's edge.
  chargePoint = ClampInMap(Position() + Normalized(prey->Position() - Position()) * rangeCharge);
  Face(chargePoint);
  isCharging = true;
}

void HeroVanniShark::Charge() {
  animationController->PlayAnim(animChargeLoop, true);
  hitBoxCharge->Active();
  // The time comes from the full range, 7 units at 0.1 s each making 0.7 s, so a charge cut short
  // by the map's edge moves more slowly.
  rigid->TweenTo(chargePoint, rangeCharge * kChargeSecondsPerUnit).OnComplete(this, [this] { ResetAction(true); });
  CameraController::Instance().AddShake(CameraShakeType::Medium);
  PlaySfx(sfxCharge);
}

void HeroVanniShark::ApplyDamageCharge(BaseUnit& enemy) {
  const CrowdControlData knockBack = {
      .attacker = this, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = 1};
  enemy.TakeAttack(SkillHit(skData->chargeDamage).WithDebuff(skData->GetChargeDebuffs(this)).WithCC(knockBack),
                   impactAttack);
}

StatAdjustmentData SK_Vanni_1::GetChargeDebuffs(BaseUnit* shark) const {
  // The field is a positive share and the sign is turned here: 0.3 becomes a 30% slow.
  return {shark, {StatModifierType::MoveSpeed, -chargeReduceMoveSpeed}, durationChargeDebuff};
}

}  // namespace qm
