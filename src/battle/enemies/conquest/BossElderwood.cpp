/*
 * Runs a standing boss through four skills, each in the same steps: a gate picks the skill, its
 * start plays a clip, an event in that clip sets off the effect, and the clip's end finishes the
 * skill. Summoning refills the field from two lists of minions and then sends a tornado, which
 * travels apart from the boss. The same lists feed the rage, the healing when the shield bursts,
 * and the clearing of the field on death. The shield is a flag that is read as the stats load, so
 * raising or dropping it goes together with a reload.
 */
#include "battle/enemies/conquest/BossElderwood.h"

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/enemies/conquest/ElderwoodMinion.h"
#include "foundation/DebugCustom.h"

namespace qm {

REGISTER(BossElderwood)

namespace {

// Ranged minions appear 0.2 to 0.5 units away from their spawn point, while melee ones stand
// exactly on theirs.
constexpr float kRangedSpawnMinRadius = 0.2f;
constexpr float kRangedSpawnMaxRadius = 0.5f;

}  // namespace

void BossElderwood::OnCreate() {
  BaseBossDual::OnCreate();
  // In the order of `ActionSkill`. The base keeps the cooldowns, and these add what else each skill waits for.
  AddSkill(cooldownSummon, [this] { animationController->PlayAnim(animSummon); }, Bound(&BossElderwood::IsReadySummon));
  AddSkill(cooldownSpike, Bound(&BossElderwood::BeginSpike), Bound(&BossElderwood::IsReadySpike));
  AddSkill(cooldownRage, [this] { animationController->PlayAnim(animRage); }, Bound(&BossElderwood::IsReadyMinionRage));
  AddSkill(cooldownShield, [this] { animationController->PlayAnim(animShield); }, Bound(&BossElderwood::IsReadyShield));
  OnEvent(eventSummon, &BossElderwood::SummonMinions);
  OnEvent(eventSpike, [this] { Start(RoutineSpike()); });
  OnEvent(eventRage, &BossElderwood::Rage);
  OnEvent(eventShield, [this] { Start(RoutineShield()); });
  // The end of the clip ends the skill, whatever the clip has set off: the tornado's flight and
  // the shield's countdown are not waited for.
  for (const std::string* anim : {&animSummon, &animSpike, &animRage, &animShield}) EndSkillAfter(*anim);
  hitboxSpike->Initialize(this);
  hitBoxTornado->Initialize(this, {this, &BossElderwood::ApplyDamageTornado});
  // The tornado flies by moving this parent node, which is detached so that its course does not
  // depend on the boss.
  Detach(*fxTornado->GetNode().Parent());
  Detach(fxShieldExplode);
}

void BossElderwood::Renew() {
  BaseBossDual::Renew();
  isShieldUp = false;
}

void BossElderwood::OnBeginBattle() {
  BaseBossDual::OnBeginBattle();
  SetState(BattleState::None);
  UpdateHealthBar();
  WarmUpSkills();
  LogStats();
}

void BossElderwood::LogStats() const {
  DebugCustom::Log("[Boss] Attack={0}, HP={1}, Def={2}", stats.attack, stats.maxHp, stats.def);
}

void BossElderwood::LoadPermanentModifiers() {
  BaseBossDual::LoadPermanentModifiers();
  if (isShieldUp) AddModifier({StatModifierType::ReduceDamageTaken, SHIELD_DAMAGE_REDUCTION});
}

// The boss stands and casts, and does nothing else.

void BossElderwood::UpdateIdle() {
  // The search for a target takes up this update; a skill is considered in a later one.
  if (!IsTargetAvailable()) return FindNextTarget();
  if (IsReadySkill()) UseSkill();
}

// Up to three survivors do not hold a summon back, because SummonMinions kills them before it
// calls up a new set.
bool BossElderwood::IsReadySummon() { return Count(GetAliveMinions()) <= MAX_MINIONS_TO_SUMMON; }

bool BossElderwood::IsReadySpike() { return target != nullptr; }

bool BossElderwood::IsReadyMinionRage() { return Count(GetAliveMinions()) >= MIN_MINIONS_TO_RAGE; }

bool BossElderwood::IsReadyShield() { return target != nullptr; }

bool BossElderwood::IsReadySkill() {
  // With two or three minions alive both counts pass, and the summon wins if it is ready. With
  // none or one the rage is ruled out, and with four or more the summon is. Spike and shield get
  // their turn when neither of the first two can be chosen.
  return PassSkillGate() && (ChooseFirstReady({Summon, MinionRage}) || ChooseRandomReady({Spike, Shield}));
}

std::vector<ElderwoodMinion*> BossElderwood::GetAliveMinions() const {
  std::vector<ElderwoodMinion*> alive;
  for (const auto* minions : {&meleeMinions, &rangedMinions}) {
    for (ElderwoodMinion* minion : *minions) {
      // The lists also hold fallen minions that wait for reuse, and may hold empty references to
      // destroyed ones.
      if (minion && !minion->isDead() && minion->GetNode().IsActive()) alive.push_back(minion);
    }
  }
  return alive;
}

// Summon, and the tornado that follows it.

void BossElderwood::SummonMinions() {
  LogStats();
  // GetAliveMinions gives a list of its own, so the deaths cannot disturb this loop.
  for (ElderwoodMinion* minion : GetAliveMinions()) minion->Die();
  for (const Node* point : meleeSpawnPoints) {
    CallUp(meleeMinions, prefabMinionMelee, point->Position(), minionMeleeHpRate, minionMeleeAttackRate,
           minionMeleeDefRate);
  }
  for (const Node* point : rangedSpawnPoints) {
    CallUp(rangedMinions, prefabMinionRanged,
           ElderwoodMinion::PointAround(point->Position(), kRangedSpawnMinRadius, kRangedSpawnMaxRadius),
           minionRangedHpRate, minionRangedAttackRate, minioRangedDefRate);
  }
  PlaySfx(sfxSummon);
  Tornado();
}

void BossElderwood::CallUp(std::vector<Ref<ElderwoodMinion>>& minions, const Prefab& prefab, Vec2 point, float hpRate,
                           float attackRate, float defRate) {
  // Empty references go first, because the loop below dereferences every entry.
  std::erase_if(minions, [](const Ref<ElderwoodMinion>& minion) { return !minion; });
  ElderwoodMinion* minion = nullptr;
  for (ElderwoodMinion* fallen : minions) {
    // A minion whose node is still active is passed over, even a dead one, so a list can grow
    // longer than its spawn points.
    if (!fallen->GetNode().IsActive()) {
      minion = fallen;
      break;
    }
  }
  if (!minion) {
    // A minion keeps the stats of its first call.
    minion = &prefab.InstantiateHidden<ElderwoodMinion>(GetNode().Parent());
    minion->Initialize(*this, hpRate, attackRate, defRate);
    minions.emplace_back(minion);
  }
  // The mode lists a unit once, however often it is called up.
  CurrentMode().PlaceEnemy(*minion, level, point, EnemyType::Normal);
  FxController::Instance().SpawnFx(fxSummon, point);
}

void BossElderwood::Tornado() {
  Node& holder = *fxTornado->GetNode().Parent();
  holder.SetPosition(Position() - Vec2(TORNADO_OFFSET, 0));
  holder.Show();
  fxTornado->Play();
  // The target is picked when the tornado sets off, not when it appears, so it goes by where the
  // enemies stand two seconds later.
  Delay(TORNADO_DELAY, [this] { SendTornado(); });
}

void BossElderwood::SendTornado() {
  PlaySfx(sfxTornado);
  Node& holder = *fxTornado->GetNode().Parent();
  const BaseUnit* crowded = GetMostCrowdedEnemy(stats.attackRange, CROWD_RADIUS);
  // With nobody in range the tornado dies out where it stands, and its hit box is not opened.
  if (!crowded) return fxTornado->Stop();
  const Vec2 start = holder.Position();
  const Vec2 direction = Normalized(crowded->Position() - start);
  hitBoxTornado->Active();
  // The direction has unit length, so the flight covers 15 units however near the crowd is, and
  // lasts 15 * 0.15 = 2.25 seconds.
  Tween::Move(holder, start + direction * TORNADO_DISTANCE, TORNADO_DISTANCE * TORNADO_SECONDS_PER_UNIT)
      .OnComplete(this, [this] {
        hitBoxTornado->Deactive();
        fxTornado->Stop();
      });
}

void BossElderwood::ApplyDamageTornado(BaseUnit& unit) { unit.TakeAttack(SkillHit(3, DamageType::Magical)); }

// Spike.

void BossElderwood::BeginSpike() {
  // IsReadySpike asks only for a target; the attack range is tested here, before the clip plays.
  // The strikes themselves then choose among all living enemies.
  if (!GetMostCrowdedEnemy(stats.attackRange, CROWD_RADIUS)) return CancelSkill();
  animationController->PlayAnim(animSpike);
}

Routine BossElderwood::RoutineSpike() {
  co_await Repeat(SPIKE_STRIKES, SPIKE_INTERVAL, [this] { StrikeSpike(); });
  // Closed once, after the last strike; until then each strike opens the same area again at its
  // new victim.
  hitboxSpike->Deactive();
}

void BossElderwood::StrikeSpike() {
  // Drawn anew for each strike, so one enemy can be struck several times. With nobody left the
  // strike is skipped, but the routine counts on.
  BaseUnit* victim = RandomUnit(GetAliveEnemies());
  if (!victim) return;
  const Vec2 point = victim->Position();
  FxController::Instance().SpawnFx(fxSpike, point);
  hitboxSpike->Active(point, {this, &BossElderwood::ApplyDamageSpike});
  PlaySfx(sfxSpike);
  CameraController::Instance().AddShake(CameraShakeType::Light);
}

void BossElderwood::ApplyDamageSpike() {
  const AttackData hit = AttackData{.attacker = this, .damageType = DamageType::Magical}.WithCC(
      {this, CrowdControlType::Rooted, SPIKE_ROOT_SECONDS, SPIKE_ROOT_RATE});
  hitboxSpike->ApplyDamage(hit, impactAttack);
}

// Minion rage.

void BossElderwood::Rage() {
  // Goads those alive when the clip's event fires, which may be fewer than when the skill was
  // chosen.
  for (ElderwoodMinion* minion : GetAliveMinions()) minion->Rage();
  PlaySfx(sfxMinionRage);
}

// Shield.

Routine BossElderwood::RoutineShield() {
  // Set before the reload, because LoadPermanentModifiers adds the damage reduction only while the
  // flag is up.
  isShieldUp = true;
  ReloadStats();
  fxShield->Play();
  PlaySfx(sfxShield);
  // The cast drops any fraction: a SHIELD_SECONDS of 5.5 would still count five seconds.
  co_await Repeat(static_cast<int>(SHIELD_SECONDS), 1, [] {});  // Seconds that pass while the boss is not paused.
  ShieldExplode();
}

void BossElderwood::ShieldExplode() {
  isShieldUp = false;
  fxShield->Clear();
  fxShieldExplode->PlayAt(Position());
  PlaySfx(sfxShieldExplode);
  Strike(GetAliveEnemies(), SkillHit(SHIELD_EXPLODE_MULTIPLY, DamageType::Magical));
  // Measured by the boss's health, not the minion's: at 40% health each minion is given 0.6 * 0.15
  // = 9% of the boss's maximum.
  const float heal = (1 - hpPercent()) * SHIELD_HEAL_SHARE * stats.maxHp;
  for (ElderwoodMinion* minion : GetAliveMinions()) minion->GetHeal(this, heal, false, true, true);
  ReloadStats();
  CameraController::Instance().AddShake(CameraShakeType::Medium);
}

// Death and health.

void BossElderwood::Die() {
  BaseBossDual::Die();
  for (ElderwoodMinion* minion : GetAliveMinions()) minion->Die();
  // Hiding it first makes Show switch the effect on afresh, even if it was still visible.
  fxDie->Hide();
  fxDie->Show();
}

// The mode shows the health on its panel of the HUD, in place of a bar over the boss.
void BossElderwood::UpdateHealthBar() {
  if (hpBar) hpBar->Deactive();
  CurrentMode().ShowBossHp(hp, stats.maxHp);
}

void BossElderwood::DeactiveHitBoxes() {
  BaseBossDual::DeactiveHitBoxes();
  hitboxSpike->Deactive();
  // The shield's routine ends with the boss, and would have taken the shield down.
  isShieldUp = false;
  fxShield->Clear();
}

void BossElderwood::HideAllFxAndItems() {
  BaseBossDual::HideAllFxAndItems();
  // Ends a tornado in flight as well, which the override of DeactiveHitBoxes leaves alone.
  hitBoxTornado->Deactive();
  fxTornado->Clear();
  fxShield->Clear();
}

}  // namespace qm
