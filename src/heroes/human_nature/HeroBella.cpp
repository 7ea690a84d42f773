/*
 * Runs a mage's three area skills: a storm of falling shards, one large fall of ice, and an orb
 * that glides ahead and sprays bullets. The UseSkill methods settle the aim, and named events
 * later start the effect, so the aim points are stored in between. The storm runs on the
 * GameController, and its last shard is still falling when its routine ends. The orb is a
 * component that calls back into the hero for damage and bullets.
 */
#include "heroes/human_nature/HeroBella.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/BaseBullet.h"

namespace qm {

namespace {

constexpr float kStormSeconds = 4;
/// The share of the storm's radius within which its shards land.
constexpr float kStormScatter = 0.8f;
constexpr float kShardFallSeconds = 0.7f;
/// Long enough for the last shard to find the area still open.
constexpr float kStormLingerSeconds = 0.8f;
constexpr float kBlizzardFallSeconds = 0.8f;
// Where a shard that falls to the right sets off, from the top of the view.
constexpr Vec2 kShardStart{-6, 15};
constexpr Vec2 kBlizzardStart{-10, 15};

constexpr float kOrbSecondsPerUnit = 0.3f;
constexpr float kOrbInterval = 0.2f;
constexpr float kOrbRadius = 0.2f;

// The start is mirrored for a leftward fall: {-6, 15} becomes {6, 15}. A reused object may still
// be moving, so its old tween is killed first. The caller hangs the landing on the returned tween.
Tween DropFromSky(TrailBullet& shard, Vec2 start, bool isRightward, Vec2 point, float seconds) {
  const float side = isRightward ? 1 : -1;
  Node& node = shard.GetNode();
  Tween::Kill(node);
  node.SetLocalScale({side, 1});
  node.SetPosition(CameraController::Instance().top->Position() + Vec2(start.x * side, start.y));
  Extensions::FaceUpAxisToPoint(node, point);
  shard.Active();
  return Tween::Move(node, point, seconds);
}

}  // namespace

REGISTER(HeroBella)
REGISTER(BellaFrozenOrb)
REGISTER(SK_Bella_0)
REGISTER(SK_Bella_1)
REGISTER(SK_Bella_2)

void HeroBella::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataStorm = SkillData<SK_Bella_0>(0);
  skillDataFrozenOrb = SkillData<SK_Bella_2>(2);
  hitBoxStorm = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxBlizzard = PreviewHitBox(1, SkillSimulatorType::TargetAOE);
  // The orb's OnShow uses this without a check, so it must be set before the first showing.
  frozenOrb->bella = this;
  Detach(fxStorm);
  Detach(objBlizzard);
  Detach(fxBlizzardGround);
  Detach(frozenOrb);
  fxStorm->GetNode().SetLocalScale(skRadius_0);

  OnEvent(eventStorm, [this] { ActiveStorm(true); });
  OnEvent(eventBlizzard, &HeroBella::Blizzard);
  OnEvent(eventFrozenOrb, &HeroBella::FrozenOrb);
  EndSkillAfter({0, 1, 2});
}

void HeroBella::HideAllFxAndItems() {
  ActiveStorm(false);
  Tween::Kill(frozenOrb->GetNode());
  frozenOrb->Hide();
}

// The ice storm.

void HeroBella::UseSkill_0() {
  // A click cast aims at the last storm's point, other casts at a target in range. Without an aim
  // the base class never begins the cast.
  if (!(isClickedCast() ? AimSkill(0, stormPoint) : AimSkill(0, TargetInRange(skRange_0)))) return;
  BaseHeroRanged::UseSkill_0();
  // A storm that is still raging stays on its area.
  if (!routineStorm.IsRunning()) stormPoint = skillPoint;
}

void HeroBella::ActiveStorm(bool isOn) {
  GameController& battle = GameController::Instance();  // The storm outlives her.
  if (isOn) return battle.StartUnlessRunning(routineStorm, RoutineStorm());
  routineStorm.Stop();
  fxStorm->Stop();
  StopSfx();
  // A storm recast within this delay uses the same hit box, so the close is skipped if one is
  // running.
  battle.Delay(kStormLingerSeconds, Callback<>(this, [this] {
                 if (!routineStorm.IsRunning()) hitBoxStorm->Deactive();
               }));
}

// Waits before each shard. With an interval of 0.5 there are 8 shards, set off from 0.5 to 4
// seconds; the last lands at 4.7 and the hit box closes at 4.8. A remainder is cut off: an
// interval of 0.3 gives 13 shards. The interval must be above 0.
Routine HeroBella::RoutineStorm() {
  fxStorm->PlayAt(stormPoint);
  hitBoxStorm->Active(stormPoint);
  if (IsActive()) PlaySfx(audioStorm, true);
  const int shards = TruncateToInt(kStormSeconds / skillDataStorm->interval);
  for (int shard = 0; shard < shards; ++shard) {
    co_await UnpausedSeconds(skillDataStorm->interval);
    LaunchStormShard(shards);
  }
  ActiveStorm(false);
}

void HeroBella::LaunchStormShard(int shards) {
  const Ref<TrailBullet> shard = PoolingController::Instance().GetTrailBullet(prefabBulletStorm);
  if (!shard) return;
  const Vec2 point = Extensions::GetRandomPointAround(stormPoint, 0, kStormScatter * skRadius_0);
  DropFromSky(*shard, kShardStart, stormPoint.x > Position().x, point, kShardFallSeconds).OnComplete(this, [=, this] {
    // A shard hurts the whole storm area, not just the spot where it lands. The attack is split by
    // the shard count, so the full storm adds up to one skill attack.
    hitBoxStorm->ApplyDamage(SkillAttack(0, DamageType::Magical).Split(shards), impactStorm, UnitBodyPoint::Pivot);
    FxController::Instance().SpawnFx(impactStorm, point);
    PlaySfx(sfxBulletStormImpact);
    shard->Deactive();
  });
}

CrowdControls SK_Bella_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  const float rate = AtLevel(rateFreeze, skillLevel);
  if (rate == 0) return {};
  return {{unit, CrowdControlType::Freeze, durationFreeze, rate}};
}

std::string SK_Bella_0::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel,
                        {{damage, duration}, {damage}, {Rate(AtLevel(rateFreeze, skillLevel)), durationFreeze}});
}

// The blizzard.

void HeroBella::UseSkill_1() {
  if (!(isClickedCast() ? AimSkill(1, blizzardPoint) : AimSkill(1, TargetInRange(skRange_1)))) return;
  BaseHeroRanged::UseSkill_1();
  // Kept apart from skillPoint, which a later cast may overwrite while the ice is still falling.
  blizzardPoint = skillPoint;
}

void HeroBella::Blizzard() {
  hitBoxBlizzard->Active(blizzardPoint);
  PlaySfx(sfxBlizzardRelease);
  DropFromSky(*objBlizzard, kBlizzardStart, isFacingRight(), blizzardPoint, kBlizzardFallSeconds)
      .OnComplete(this, [this] { LandBlizzard(); });
}

void HeroBella::LandBlizzard() {
  hitBoxBlizzard->ApplyDamage(SkillAttack(1, DamageType::Magical));
  hitBoxBlizzard->Deactive();
  fxBlizzardGround->PlayAt(blizzardPoint);
  objBlizzard->Deactive();
  PlaySfx(sfxBlizzardImpact);
  ShakeCamera(CameraShakeType::Medium, true);
}

CrowdControls SK_Bella_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  const float rate = AtLevel(rateStun, skillLevel);
  if (rate == 0) return {};
  return {{unit, CrowdControlType::Stun, durationStun, rate}};
}

std::string SK_Bella_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel,
                        {{damage}, {damage}, {Rate(AtLevel(rateStun, skillLevel)), durationStun}, {damage}});
}

// The frozen orb.

void HeroBella::UseSkill_2() {
  // An automatic cast takes its direction from the target, once the range rule has passed. That
  // rule asks for half the range, so with a range of 8 the orb sets off at 4 or less and flies on
  // past the target.
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_2()) return ResetAction(true);
    skillDirection = Normalized(target->Position() - BodyCenter());
  }
  BaseHeroRanged::UseSkill_2();
  skillPoint = BodyCenter() + Normalized(skillDirection) * skRange_2;
  Face(skillPoint);
}

// The time grows with the distance to keep the speed even: 5 units take 1.5 seconds. An orb still
// in flight is stopped and starts again from her body.
void HeroBella::FrozenOrb() {
  Tween::Kill(frozenOrb->GetNode());
  frozenOrb->ShowAt(BodyCenter());
  Tween::Move(frozenOrb, skillPoint, Distance(BodyCenter(), skillPoint) * kOrbSecondsPerUnit).OnComplete(this, [this] {
    frozenOrb->Hide();
  });
}

void HeroBella::ApplyDamageFrozenOrb() {
  Strike(combat.EnemiesInCircle(frozenOrb->Position(), kOrbRadius), SkillAttack(2, DamageType::Magical));
}

void HeroBella::CreateFrozenOrbBullet(const Node& from) {
  BaseBullet* bullet = PoolingController::Instance().GetBullet(frozenOrbBullet);
  if (!bullet) return;
  const float share = BaseSkillData::AtLevel(skillDataFrozenOrb->damageBullet, skLevel_2);
  bullet->fxImpact = impactAttack;
  // Split takes a divisor, so the share is turned over: 0.25 becomes Split(4), a quarter of a
  // plain hit. The share must not be 0.
  bullet->SetAttackData(SkillHit(1, DamageType::Magical).Split(1 / share));
  bullet->Active(from, this, nullptr, true);
}

std::string SK_Bella_2::GetDescription(int skillLevel) const {
  const std::string splinter = Rate(AtLevel(damageBullet, skillLevel));
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), splinter}, {splinter}});
}

void BellaFrozenOrb::OnShow() {
  bella->PlaySfx(sfxGlide);
  Start(RoutinePulse());
}

// Pulses at once, then every 0.2 seconds. With 8 fire points the first pulse fires from 1, 3, 5
// and 7, the next from 0, 2, 4 and 6.
Routine BellaFrozenOrb::RoutinePulse() {
  // The odd and the even fire points take turns.
  for (int first = 1; bella; first = 1 - first) {
    bella->ApplyDamageFrozenOrb();
    for (int index = first; index < Count(firePoints); index += 2) bella->CreateFrozenOrbBullet(*firePoints[index]);
    co_await bella->UnpausedSeconds(kOrbInterval);
  }
}

}  // namespace qm
