#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/damage/AttackData.h"
#include "battle/core/damage/DelegatePreTakeDamage.h"
#include "battle/core/effects/HeroSkillEffect.h"
#include "battle/core/unit/SkillCues.h"
#include "battle/core/unit/UnitCombat.h"
#include "battle/core/unit/UnitMovement.h"
#include "battle/core/unit/UnitPresentation.h"
#include "battle/core/unit/UnitReactions.h"
#include "data/stats/Stats.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Prefab.h"

namespace qm {

class AnimationController;
class AuraController;
class BaseBullet;
class BaseFx;
class Body;
class BuffController;
class Collider;
class CrowdControlController;
class DamageOverTimeController;
class DebuffController;
class HealthBar;
class ShieldController;

/// `None` is where every action ends; the next tick turns it into `Idle`.
NAMED_ENUM(BattleState, None, Intro, Idle, Move, Attack, Skill, Die, AdjustPosition, KnockUp, Fear);

/// Anything that fights. The tag of its node, "TeamA" or "TeamB", is its side. See docs/heroes.md.
class BaseUnit : public Component {
 public:
  static constexpr float MINIMUM_UPDATE_DIRECTION_VALUE = 0.1f;

  // Life cycle and state (BaseUnit.cpp).

  void OnBind() override;
  void OnCreate() override;
  void OnFixedStep() override;
  void OnDestroy() override;

  /// Brings the unit into the battle, renewed and with a fresh battle id.
  void Active();
  virtual void Active(Vec2 position);
  /// Plays the unit's entrance, if it has one, and calls back when it is ready to fight.
  virtual void Intro(Vec2 /*spawnPosition*/, Callback<> /*callback*/ = {}) {}
  virtual void OnBeginBattle();
  /// One tick of the mode's unit loop.
  virtual void UpdateBehavior();
  virtual void Pause();
  virtual void Resume();
  /// Ends whatever a living unit is doing and makes it targetable again.
  virtual void ResetAction(bool isClearTarget);
  /// Ends the lasting objects of the unit's skills, after a battle or between its rounds.
  virtual void HideAllFxAndItems() {}
  virtual void ResetControllers();
  /// Shields go too.
  virtual void RemoveBuffs();
  /// Crowd control and damage over time go too.
  virtual void RemoveDebuffs();
  virtual std::string GetHierarchyName() const { return {}; }
  bool IsTweening() const;

  /// Enters a state and starts what belongs to it. Refused while dead or knocked.
  virtual void ChangeState(BattleState newState, bool isForceChange = false);
  /// Only notes the state, and tells `OnSkillEnd` if that ends a cast.
  void SetState(BattleState newState);
  virtual void BeginIdle();
  virtual void StopMove();

  bool isDead() const { return hp <= 0; }
  bool isTeamA() const;
  float hpPercent() const;
  virtual bool isTargetable() const;
  virtual bool isDamageable() const;
  virtual bool isImmuneCC() const { return stats.controlImmune > 0; }
  virtual bool isUnableTakeBuff() const { return stats.isUnableTakeBuff > 0; }
  virtual bool isDisableChangeState() const;
  virtual bool isEnableFaceDirection() const;
  virtual bool isEnableMove() const;
  virtual bool isEnableAttack() const;
  virtual bool isEnableSkill() const;

  /// Rebuilds `stats` from all sources. Call it when the condition of a passive changes.
  virtual void ReloadStats();
  /// Only while the stats are being reloaded.
  void AddModifier(const StatModifier& modifier) { modifiers.push_back(modifier); }
  void AddModifier(const std::vector<StatModifier>& more);
  /// What this unit's passives grant to a member of its team.
  virtual std::vector<StatModifier> GetPassiveTeamBuffs(BaseUnit& /*ally*/) { return {}; }
  /// Once both teams stand.
  virtual void SetSkillEffectToAllies() {}
  virtual float GetMaxHp() const { return stats.maxHp; }

  virtual void OnAnimationEventExecute(const std::string& event);
  virtual void OnAnimationComplete(const std::string& anim);

  // Waits that hold while the unit is paused.

  /// Waits so long, and as long again for as often as it finds the unit paused.
  Routine UnpausedSeconds(float seconds);
  /// Runs `step` so many times, waiting `interval` after each.
  Routine Repeat(int times, float interval, std::function<void()> step);

  // Dealing and taking damage: the fighting part deals it, the reacting part takes it.

  virtual AttackData GetBasicAttackData(float damageMultiply = 1);
  /// A plain skill hit by this unit.
  AttackData SkillHit(float damageMultiply, DamageType type = DamageType::Physical);
  /// Hits each of the victims and sums up the damage.
  static float Strike(UnitList victims, const AttackData& attackData, const Prefab& impact = {});

  /// These three return the damage that got past the shields, overkill included.
  virtual float TakeAttack(const AttackData& attackData, const Prefab& impact = {},
                           UnitBodyPoint impactPoint = UnitBodyPoint::CenterBody) {
    return reactions.TakeAttack(attackData, impact, impactPoint);
  }
  virtual float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) {
    return reactions.TakeDamage(data, showTextDamage, flashColor);
  }
  virtual float ProcessDamageOverTime(const DamageOverTimeData& dotData) {
    return reactions.TakeDamageOverTime(dotData);
  }
  /// Whether the unit would wave such a hit off whole just now, as a guard does.
  virtual bool IsBlockingDamage(const TakeDamageData& data);

  /// On the attacker, after each of its hits that did not miss.
  virtual void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
    combat.Leech(processed, damageDealt);
  }
  /// On the attacker, just before its victim dies.
  virtual void OnKillEnemy(int /*enemyBattleId*/) {}
  virtual void TrackDamageDealt(float damageDealt) { totalDamageDealt += damageDealt; }
  virtual void TrackHeroKills(int victimBattleId) {
    OnKillEnemy(victimBattleId);
    combat.CountHeroKill(victimBattleId);
  }

  bool IsEnemy(const BaseUnit* unit) const;
  /// A unit is its own ally.
  bool IsAlly(const BaseUnit* unit) const;
  bool IsWeakerThan(FactionType attackerFaction) const;
  /// A charmed attacker can also hurt its own side, itself included.
  virtual bool CanTakeDamageFrom(const BaseUnit* attacker) const;

  virtual void ShowTextDamage(float damage, bool isCrit = false, bool isPureDamage = false) {
    presentation.ShowDamage(damage, isCrit, isPureDamage);
  }
  void ShowTextDamage(const TakeDamageData& data) { ShowTextDamage(data.damage, data.isCrit, data.isPureDamage); }
  virtual void FlashColorTakeDamage() { presentation.Flash(); }
  virtual BaseFx* ShowImpactHit(const Prefab& impact, UnitBodyPoint impactPoint = UnitBodyPoint::CenterBody) {
    return presentation.ShowImpact(impact, impactPoint);
  }
  /// Spawns a pooled effect that moves with the unit. Null if too many of it are showing.
  BaseFx* AttachFx(const Prefab& fx) { return presentation.AttachFx(fx); }

  // Hit points and energy (BaseUnitVitals.cpp), and death.

  virtual void SetHp(float value);
  /// `sharedHeal` tells listeners that the heal has been passed on once already.
  virtual void GetHeal(BaseUnit* healer, float value, bool sharedHeal = false, bool showFx = true, bool showText = true,
                       float fxScale = 1);
  virtual void AdjustEnergy(int value, bool showText = false);
  virtual float GetStartingHp() const { return stats.maxHp; }
  virtual int GetStartingEnergy() const { return 0; }
  virtual float GetHpRegenPerSecond() const;
  virtual float GetEnergyRegenPerSecond() const;
  virtual void UpdateHealthBar() { presentation.UpdateHealthBar(); }
  /// Off, the unit can be neither targeted nor hit, and does not tick until its action is reset.
  virtual void ActiveHpAndCollider(bool isOn);
  /// When a shield of that id is first taken, and when it ends.
  virtual void ActiveShield(ShieldId /*id*/, bool /*isOn*/) {}
  virtual void Die() { reactions.Die(); }
  /// Takes the unit off the field, normally when it has finished dying.
  virtual void Deactive() { reactions.Deactive(); }

  // Reactions to crowd control, which the reacting part plays.

  virtual void AnimateCC(const CrowdControlData& ccData) { reactions.Animate(ccData); }
  /// Ends only the reaction; `crowdController->RemoveCC` ends the control.
  virtual void RemoveCC(CrowdControlType type) { reactions.Remove(type); }
  virtual bool IsImmuneKnock() const { return false; }
  /// False if the unit cannot be pulled just now.
  virtual bool Pulled(Vec2 point, float duration) { return reactions.Pulled(point, duration); }
  virtual void KnockBack(Vec2 direction, float range, float duration) {
    reactions.KnockBack(direction, range, duration);
  }
  void KnockBack(const BaseUnit* attacker, float range, float duration) {
    reactions.KnockBack(attacker, range, duration);
  }
  virtual void KnockDown() { reactions.KnockDown(); }
  virtual void KnockUp(float high, float duration) { reactions.KnockUp(high, duration); }

  // Targets and areas, which the fighting part finds, and facing and sound (BaseUnit.cpp).
  // "In range" measures between feet, bounds included.

  void SetTarget(BaseUnit* newTarget);
  virtual void FindNextTarget() { FindNearestTarget(); }
  bool IsTargetAvailable() const { return combat.IsTargetAvailable(); }
  virtual bool IsTargetInAttackRange() const { return combat.IsTargetInAttackRange(); }
  bool IsTargetInRange(float range) const { return combat.IsTargetInRange(range); }
  /// The target if it is available and that near, else null.
  BaseUnit* TargetInRange(float range) const { return IsTargetInRange(range) ? target.Get() : nullptr; }
  bool HasEnemyInRange(float range) const { return !GetEnemyInRange(range).empty(); }

  /// The whole team, the dead included.
  UnitList GetAllies() const { return combat.Allies(); }
  UnitList GetAliveAllies(bool isOnlyHero = false) const { return combat.AliveAllies(isOnlyHero); }
  /// A charmed unit takes its own side for the enemy.
  UnitList GetAliveEnemies(bool isOnlyHero = false) const { return combat.AliveEnemies(isOnlyHero); }
  UnitList GetAllyInRange(float range) const { return GetAllyInRange(Position(), range); }
  UnitList GetAllyInRange(Vec2 point, float range) const { return combat.AlliesInRange(point, range); }
  UnitList GetEnemyInRange(float range) const { return GetEnemyInRange(Position(), range); }
  UnitList GetEnemyInRange(Vec2 point, float range) const { return combat.EnemiesInRange(point, range); }
  /// Of those within `range`, the one with the most others within `radius` of it; null if there is none.
  BaseUnit* GetMostCrowdedAlly(float range, float radius) const { return combat.MostCrowdedAlly(range, radius); }
  BaseUnit* GetMostCrowdedEnemy(float range, float radius) const { return combat.MostCrowdedEnemy(range, radius); }

  Vec2 BodyCenter() const { return centerBodyPoint->Position(); }
  bool isFacingRight() const;
  /// An override needs `using BaseUnit::Face;` beside it.
  virtual void Face(bool isRight);
  void Face(Vec2 point) { Face(Position().x < point.x); }
  void Face(const BaseUnit* unit) { Face(unit->Position()); }
  void SetFacingDirection(Vec2 dir);

  /// Units make no sound behind the lobby.
  void PlaySfx(const Sound& clip, bool isLoop = false) { presentation.PlaySound(clip, isLoop); }
  void PlaySfxAudioManager(const Sound& clip) { PlaySfx(clip); }
  /// Ends the looping sound.
  void StopSfx() { presentation.StopLoop(); }

  /// The radius of the body, which adds to the reach of whoever attacks it.
  float bodyOffset = 0.3f;
  Prefab impactAttack;
  Sound sfxAttack;
  float volumeAttack = 1;
  FIELDS(bodyOffset, impactAttack, sfxAttack, volumeAttack)

  /// Mirrored with the unit's facing.
  Ref<Node> flipPoints;
  Ref<Node> centerBodyPoint;
  Ref<Node> firePoint;
  Ref<Collider> bodyCollider;
  Ref<Body> rigid;
  /// Empty for a unit without one.
  Ref<HealthBar> hpBar;
  Ref<AnimationController> animationController;
  Ref<BuffController> buffController;
  Ref<DebuffController> debuffController;
  Ref<DamageOverTimeController> dotController;
  Ref<CrowdControlController> crowdController;
  Ref<AuraController> auraController;
  Ref<ShieldController> shieldController;
  HeroSkillEffect heroSkillEffect;

  int battleId = 0;
  /// A hero's place in its line-up.
  int slotIndex = -1;
  FactionType faction = FactionType::None;
  AttributeType attribute = AttributeType::None;
  /// The unit's own kind, which decides the extra damage that attackers have against it.
  DamageType damageType = DamageType::Physical;
  Stats stats;
  float hp = 0;
  int energy = 0;
  /// Change it through `ChangeState` or `SetState`.
  BattleState state = BattleState::None;
  /// Change it through `SetTarget`.
  Ref<BaseUnit> target;
  Ref<BaseUnit> followingTarget;
  bool isPause = false;
  bool isMoving = false;
  bool isFollowingMainHero = false;
  /// From the start of a swing until the next one may start.
  bool isAttacking = false;

  float totalDamageDealt = 0;
  float totalDamageTaken = 0;
  float totalHeal = 0;
  float totalShieldAbsorbDamage = 0;
  int heroKills = 0;

  /// (battleId)
  Signal<int> onNormalAttack;
  DelegatePreTakeDamage onPreTakeDamage;
  /// (battleId, attacker or null, attackType, damage after shields), before the unit dies of it.
  Signal<int, BaseUnit*, AttackType, float> onTakeDamage;
  /// (healer or null, amount, sharedHeal)
  Signal<BaseUnit*, float, bool> onGetHeal;

 protected:
  // Life cycle and stats.

  virtual void Initialize();
  /// Readies the unit for a new life.
  virtual void Renew();
  virtual void RenameObject() {}
  virtual void OnEndGame() {}
  virtual void LoadPermanentModifiers();
  virtual void LoadDurationModifiers();
  virtual void AddDualModeModifiers();
  virtual void CalculateCurrentStats() {}

  /// Lets a part of the template stay where it is put, rather than move with the unit. It still goes with the unit.
  void Detach(NodeArgument part) { presentation.Detach(*part.Get()); }
  static Vec2 ClampInMap(Vec2 point);

  // Skills. Binding a name again replaces its handler.

  /// `OnEvent(eventSlam, &HeroGuardman::Slam)`, or with a lambda.
  void OnEvent(const std::string& event, std::function<void()> handler) { cues.OnEvent(event, std::move(handler)); }
  template <class Unit>
  void OnEvent(const std::string& event, void (Unit::*method)()) {
    OnEvent(event, Bound(method));
  }
  /// A looping animation ends once a lap.
  void OnAnimEnd(const std::string& anim, std::function<void()> handler) { cues.OnAnimEnd(anim, std::move(handler)); }
  template <class Unit>
  void OnAnimEnd(const std::string& anim, void (Unit::*method)()) {
    OnAnimEnd(anim, Bound(method));
  }
  /// The end of that animation, or of those skills' animations, resets the action and drops the target.
  void EndSkillAfter(const std::string& anim);
  void EndSkillAfter(std::initializer_list<int> skillIndices);
  /// On death, and whenever a kind of crowd control takes hold, even one that lets the cast go on.
  virtual void InterruptAction() {}
  /// The unit has left the state `Skill`, for whatever reason. The place to clear what holds only during a cast.
  virtual void OnSkillEnd() {}
  virtual void DeactiveHitBoxes() {}
  template <class Unit, class Result>
  std::function<Result()> Bound(Result (Unit::*method)()) {
    return [unit = static_cast<Unit*>(this), method] { return (unit->*method)(); };
  }

  // Behaviour.

  virtual void UpdateBattleState();
  virtual void UpdateIdle() {}
  virtual void UpdateMove() {}
  virtual void UpdateAttack() {}
  virtual void UpdateFear() { reactions.UpdateFear(); }
  virtual void BeginMove();
  /// Each physics step, unless paused.
  virtual void Moving() {}
  virtual bool IsEnableFollowingMainHero() const { return false; }
  virtual bool IsChangeFollowCondition() { return false; }
  virtual void BeginFollowMainHero();
  virtual void StopFollowMainHero() { isFollowingMainHero = false; }
  /// Whether to step aside from an ally.
  virtual bool AdjustPositionWithAlly();
  /// True if the nearest of `others` stands still within `distance`; it then notes which way to step.
  bool IsCrowdedBy(const UnitList& others, float distance);
  virtual void BeginAdjustPosition(bool isUpwards);
  /// True at most once in `interval` seconds; it notes the time in `lastTime`.
  static bool IsDue(double& lastTime, float interval);

  virtual void FaceToTarget() {}
  Vec2 GetDirectionToTarget() const;
  virtual void FindNearestTarget() { combat.AimAtNearestEnemy(); }
  /// Just before the target changes; null for none.
  virtual void OnChangeTarget(BaseUnit* /*newTarget*/) {}

  // The basic attack, which the fighting part swings.

  virtual void BeginAttack();
  virtual void PlayAnimAttack();
  /// The swing's moment of impact. Here it only raises the event and plays the sound.
  virtual void ReleaseNormalAttack();
  virtual void RaiseEventNormalAttack();
  virtual void PlaySfxAttack() { presentation.PlayAttackSound(); }
  virtual void EndAttack();
  virtual void OnAttackEnd() {}
  virtual bool IsBasicAttackCanNotDodge() const { return false; }

  // The steps of taking damage, which the reacting part takes.

  virtual ProcessedAttackData ProcessAttackData(const AttackData& attackData) { return reactions.Process(attackData); }
  virtual float CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType /*type*/, bool isCrit) {
    return reactions.Multiply(inputDamage, attacker, isCrit);
  }
  /// False if something saves the unit.
  virtual bool DieWhenTakeFatalDamage(const TakeDamageData& data) { return reactions.DiesOfFatalDamage(data); }
  virtual void CheckLowHpWhenTakingDamage(BaseUnit& attacker) { reactions.CheckLowHp(attacker); }
  virtual void ShowFxDie() {}
  virtual void AdjustEnergyByAttack(AttackType /*attackType*/) {}
  virtual void AdjustEnergyByTakingDamage(float /*splitRate*/) {}

  // The reactions.

  virtual void Stun() { reactions.Stun(); }
  virtual void Paralyze() { reactions.Paralyze(); }
  virtual void Freeze() { reactions.Freeze(); }
  virtual void Rooted() { reactions.Rooted(); }
  virtual void Taunted(int attackerBattleId) { reactions.Taunted(attackerBattleId); }
  virtual void Silence() { reactions.Silence(); }
  virtual void Disarm() { reactions.Disarm(); }
  virtual void Charm() { reactions.Charm(); }
  virtual void Hex() { reactions.Hex(); }
  virtual void Fear(const BaseUnit* caster) { reactions.Fear(caster); }
  virtual void GetUp() { reactions.GetUp(); }

  UnitMovement movement{*this};
  /// Its targets and areas, and its basic attack.
  UnitCombat combat{*this};
  std::vector<StatModifier> modifiers;
  double lastTimeCheckFollow = 0;
  bool isHigherYAxis = false;

 private:
  friend class UnitCombat;
  friend class UnitReactions;

  template <class Controller>
  void AddController(Ref<Controller>& controller);
  bool HasSide() const;
  void ShowFxCC(CrowdControlType type, const Prefab& marker, Vec2 position) {
    presentation.ShowCCMarker(type, marker, position);
  }

  UnitPresentation presentation{*this};
  UnitReactions reactions{*this};
  SkillCues cues;
};

}  // namespace qm
