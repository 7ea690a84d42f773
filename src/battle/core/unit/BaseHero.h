#pragma once

#include <array>
#include <optional>

#include "battle/core/map/CameraShake.h"
#include "battle/core/skills/UseSkillData.h"
#include "battle/core/unit/AttackStyles.h"
#include "data/skills/BaseSkillData.h"
#include "data/stats/BattleHeroData.h"

namespace qm {

class HitBoxDamage;
class SkillController;
struct HeroData;

/// A hero in battle: up to four skills, of which number 0 is the ultimate, energy, and the player's control.
/// docs/heroes.md tells how to write one.
class BaseHero : public BaseUnit {
 public:
  void OnCreate() override;

  using BaseUnit::Active;
  virtual void Active(const BattleHeroData& data, Vec2 position);

  /// The player is steering it with the joystick just now.
  virtual bool isManualControl() const;
  virtual bool isAutoSkill() const;
  /// Its skills take a plain tap even where skills are aimed, as in a lesson that teaches the tap.
  virtual bool isTaughtTheTap() const { return false; }
  bool isFrontline() const;
  bool isBackline() const { return !isFrontline(); }

  /// Casts as `useSkillActionType` says, without asking for cooldown, energy or `CanUseSkill`.
  virtual void UseSkill(int index);
  /// Notes the reason that a refusal would have in `useSkillErrorType`.
  virtual bool CanUseSkill(int index);
  /// Whether this is a good moment to cast without being told.
  bool IsTimeAutoSkill(int index);
  virtual void SetSkillDirection(Vec2 direction) { skillDirection = direction; }
  int SkillLevel(int index) const;

  /// Only for the controlled hero, unless forced.
  void ShakeCamera(CameraShakeType type, bool forceShake = false) const;

  std::string GetHierarchyName() const override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  void OnKillEnemy(int enemyBattleId) override;
  void Die() override;
  void UpdateHealthBar() override;
  float GetStartingHp() const override;
  int GetStartingEnergy() const override;

  /// Both are set on activation.
  const HeroData* heroData = nullptr;
  BattleHeroData battleData;
  std::vector<Ref<SkillController>> skillControllers;
  Ref<Node> objHighlightControlling;
  bool isControlling = false;
  int skillUses = 0;
  int ultimateUses = 0;

  /// A level of 0 means locked.
  int skLevel_0 = 0, skLevel_1 = 0, skLevel_2 = 0, skLevel_3 = 0;
  float skRange_0 = 0, skRange_1 = 0, skRange_2 = 0, skRange_3 = 0;
  float skRadius_0 = 0, skRadius_1 = 0, skRadius_2 = 0, skRadius_3 = 0;

  SkillUseErrorType useSkillErrorType = SkillUseErrorType::None;
  SkillActionType useSkillActionType = SkillActionType::Auto;
  /// The drag of an aimed cast, at most 1 long.
  Vec2 skillDirection{0, 0};
  Vec2 skillPoint{0, 0};
  Ref<BaseUnit> skillTarget;

 protected:
  // What a hero class fills in.

  virtual void InitSkills();
  /// Each plays its skill's animation once.
  virtual void UseSkill_0();
  virtual void UseSkill_1();
  virtual void UseSkill_2();
  virtual void UseSkill_3();
  virtual bool CanUseSkill_0() { return true; }
  virtual bool CanUseSkill_1() { return true; }
  virtual bool CanUseSkill_2() { return true; }
  virtual bool CanUseSkill_3() { return true; }
  /// When a skill is worth casting without being told, by a rule that many heroes share. A hero gives its skills'
  /// rules in `SkillAutoCasts`; for one of its own it overrides that skill's `IsTimeAutoSkill_N` and marks it
  /// `OwnRule`.
  enum AutoCast : uint8_t {
    Never,
    OwnRule,
    WhenTargetInAttackRange,
    /// The target within the skill's range.
    WhenTargetInSkillRange,
    WhenTargetInSkillRadius,
    /// Any enemy within the skill's range, the target or another.
    WhenEnemyInSkillRange,
    /// A target is set, even one that can no longer be targeted.
    WhenHasTarget,
    WhenTargetAvailable,
  };
  using AutoCasts = std::array<AutoCast, 4>;
  /// The rule of each skill, in skill order; those left out are `Never`.
  virtual AutoCasts SkillAutoCasts() const { return {}; }
  virtual bool IsTimeAutoSkill_0() { return IsAutoCastTime(0); }
  virtual bool IsTimeAutoSkill_1() { return IsAutoCastTime(1); }
  virtual bool IsTimeAutoSkill_2() { return IsAutoCastTime(2); }
  virtual bool IsTimeAutoSkill_3() { return IsAutoCastTime(3); }
  /// The skills to try first, in order. Without any, the ultimate comes first.
  virtual std::vector<int> GetPrioritySkills() const { return {}; }
  /// Whether an aimed skill has a rule of its own for a `Click`. Otherwise a click casts it as `Auto`.
  virtual bool HasClickAim(int /*index*/) const { return false; }
  virtual void OnInitModeDone() {}
  /// Every hero hears of every cast.
  virtual void OnHeroUseSkill(const UnitUseSkillData& data);

  // What it builds on.

  /// The skill's data, which the hero's row must give as a `T`.
  template <class T = BaseSkillData>
  const T* SkillData(int index) const {
    return &dynamic_cast<const T&>(SkillAt(index));
  }
  /// The skill's value at its level.
  float SkillValue(int index) const;
  /// A hit with that value, which carries the skill's crowd control, damage over time and debuffs.
  AttackData SkillAttack(int index, DamageType type = DamageType::Physical);
  StatAdjustments SkillBuffs(int index);
  /// The area of the skill's aim preview, initialised for this hero.
  HitBoxDamage* PreviewHitBox(int index, Callback<BaseUnit&> onEnterEnemy = {}, Callback<BaseUnit&> onEnterAlly = {});
  /// The same from a preview that must be of that kind, as where the skill's rules count on its shape.
  HitBoxDamage* PreviewHitBox(int index, SkillSimulatorType kind, Callback<BaseUnit&> onEnterEnemy = {},
                              Callback<BaseUnit&> onEnterAlly = {});
  /// Moves the skill's aim preview from the middle of the body to the feet.
  void AimFromFeet(int index);

  bool isDraggedCast() const { return useSkillActionType == SkillActionType::Simulate; }
  /// A tap with aiming switched off, on a skill whose `HasClickAim` is true.
  bool isClickedCast() const { return useSkillActionType == SkillActionType::Click; }
  /// Where a tap with aiming off sends a hero who has no better place: the origin of the field, held inside the map.
  Vec2 MapOrigin() { return ClampInMap({0, 0}); }
  /// Where the drag put the skill's preview.
  Vec2 DragPoint(int index) const;
  /// Sets `skillPoint` to the dragged point, or for any other cast to the given place, and faces it.
  /// With nothing to aim at, it gives the cast up and returns false.
  bool AimSkill(int index, std::optional<Vec2> autoPoint);
  bool AimSkill(int index, const BaseUnit* autoTarget);
  /// Turns a cone or a half circle, and the hero, along the drag or else at the target. With neither a drag nor a
  /// target in attack range, it gives the cast up and returns false.
  bool AimInFront(HitBoxDamage& area);
  /// With a target, whether that is so near; without one, whether any enemy is.
  bool IsTargetOrEnemyInRange(float range) const;
  /// Whether a dash so long would reach the target, or without one any enemy.
  bool IsTimeToDash(float range) const;
  /// The target. Without one, the farthest enemy in range becomes it, or between two teams a random one.
  BaseUnit* PickDashTarget(float range);
  /// Gives up the current action for the joystick.
  virtual void ManualMove();
  /// Takes a skill's price in hp, straight and without a death: it leaves at least 1 hp. Behind the lobby it is free.
  void PayHp(float cost);

  // The hero's own behaviour.

  void Renew() override;
  void LoadPermanentModifiers() override;
  void CalculateCurrentStats() override;
  void OnEndGame() override;
  void UpdateIdle() override;
  void UpdateMove() override;
  void UpdateAttack() override;
  void Moving() override;
  void FaceToTarget() override;
  bool IsEnableFollowingMainHero() const override;
  bool IsChangeFollowCondition() override;
  void PlaySfxAttack() override;
  void AdjustEnergyByAttack(AttackType attackType) override;
  void AdjustEnergyByTakingDamage(float splitRate) override;
  virtual void AdjustEnergyByKilling();
  /// Steps out of a hero or a big boss; true if it does.
  virtual bool AdjustPositionWithNearestUnit();
  /// Both cast a skill if one is ready, and tell whether they did.
  virtual bool IsReadyAutoSkill();
  virtual bool CheckSkillOrder();
  virtual void ShowNoteSkillError();
  virtual void OnSetControllingHero(int controlledBattleId);
  virtual void OnReloadSkillButtons();
  virtual void OnUseSkillBySimulate(const UseSkillData& data);
  virtual void OnUseSkillByClick(const UseSkillData& data);
  virtual bool IsThisHeroUseSkill(const UseSkillData& data) const;

  Ref<Node> groupSkills;

  // How the basic attack lands (see AttackStyles.h): the blow first, and the hero's effect on its bullets too.
  static constexpr bool kIsSwingAnnouncedFirst = false;
  const Prefab& MeleeImpact() const { return impactAttack; }
  const Prefab& BulletImpact() const { return impactAttack; }

 private:
  const BaseSkillData& SkillAt(int index) const;
  bool IsAutoCastTime(int index) const;
  void RegisterListeners();
  void TakeJoystick();
  void EngageTarget();
  void ShowHighlight(bool isOn);
  std::vector<int> GetReadySkills();

  double lastTimeCheckAutoSkill = 0;
};

class BaseHeroMelee : public MeleeAttack<BaseHero> {};

class BaseHeroRanged : public RangedAttack<BaseHero> {
  FIELDS(bulletPrefab)
};

}  // namespace qm
