#pragma once

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraShake.h"
#include "battle/core/unit/BaseBoss.h"

namespace qm {

/// The moves that the campaign's bosses share. It initialises every hit box of the template; death closes them and
/// stops the effects, but what has been thrown flies on.
class CampaignBoss : public BaseBoss {
 public:
  void OnCreate() override;

 protected:
  /// The parts of a dive under the ground, for a boss whose template has them.
  struct Dive {
    int skill;
    float range;
    /// From going under until the ground bulges at the far end.
    float secondsToWarn;
    float cooldown;
    /// Whether `sfxDiveDown` sounds with the bulge rather than on going under.
    bool isSoundAtWarning = false;
    /// Whether the camera shakes as the boss comes up.
    bool isShakeAtRise = false;
    /// Whether the dive waits for its target to come within `range`, rather than tries whenever there is a target.
    bool waitsForTargetInRange = true;
  };

  static constexpr float kThrowDistance = 15;

  void PlayAnimAttack() override;
  void DeactiveHitBoxes() override;
  void OnSkillEnd() override;

  // Conditions and starts for `AddSkill`.

  std::function<bool()> WhenInAttackRange();
  std::function<bool()> WhenWithin(float range);
  /// Plays the skill's clip, with `area` open from the start so that it is filled when the blow lands.
  std::function<void()> Play(int skill, HitBoxDamage* area = nullptr);

  // Aiming. Each gives null or false if there is nobody.

  BaseUnit* FarthestEnemy() const;
  BaseUnit* FarthestWithin(float range) const { return FarthestFrom(Position(), GetEnemyInRange(range)); }
  /// Sets `skillPoint` on a random enemy, if there is one.
  void AimAtRandomEnemy();
  /// Sets `skillPoint` a full `range` away, through the farthest enemy within it, and faces it. Gives that enemy.
  const BaseUnit* AimCharge(float range);
  void AimChargeThrough(const BaseUnit& victim, float range);
  void TurnToTarget(NodeArgument area) const;

  // Hitting.

  CrowdControlData KnockedDown() { return {this, CrowdControlType::KnockDown, 1.5f}; }
  StatAdjustmentData Slowed() { return {this, {StatModifierType::MoveSpeed, -0.4f}, 3}; }
  DamageOverTimeData Burning(float seconds) {
    return {.attacker = this, .type = DamageOverTimeType::Burn, .duration = seconds, .multiply = 0.25f};
  }
  static void Shake(CameraShakeType type = CameraShakeType::Medium);
  /// Hits what stands in the area and closes it, with a sound and a shake.
  void Land(HitBoxDamage& area, const AttackData& hit, const Sound& sound, const Prefab& impact = {});
  /// From now on the area hits each enemy that enters it.
  void HitOnTouch(HitBoxDamage& area, AttackData hit, Prefab impact = {}, Sound sound = {});
  void Throw(HitBoxDamage& weapon, Vec2 from, Vec2 travel, float seconds);
  /// Sets `point` a throw's length from `from` through the farthest enemy, and gives that enemy; with nobody it gives
  /// null and leaves `point` as it was.
  const BaseUnit* AimThroughFarthest(Vec2 from, Vec2& point) const;
  /// Sets `point` a throw's length from `from` through the middle of the victim's body, if there is a victim.
  static const BaseUnit* AimThrough(const BaseUnit* victim, Vec2 from, Vec2& point);
  /// From the fire point, through the farthest enemy.
  bool ThrowAtFarthest(HitBoxDamage& weapon, float seconds);
  /// From the middle of the body, turned by so many degrees from the farthest enemy.
  bool Fling(HitBoxDamage& weapon, float degrees = 0);

  // Moving.

  /// Opens an area, and plays an effect, that go with the boss until the skill ends.
  void Carry(HitBoxDamage& area, ParticleEffect* fx = nullptr);
  /// Runs to `skillPoint` on a looping clip; the caller says what happens on arrival.
  Tween Rush(const std::string& anim, float range, const Sound& sound);
  /// Runs at double speed between random points within `radius`, calling `eachStep`, and then ends the skill.
  Routine Roam(float radius, float headroom, float seconds, std::function<void()> eachStep);
  /// The way points of a roam, all drawn as it begins around where the boss then stands.
  std::vector<Vec2> RoamPoints(float radius, float headroom) const;
  /// Adds a skill that goes under, and comes up beneath the farthest enemy.
  void AddDive(const Dive& dive);
  static BaseMap& Map();

  /// A second basic attack, which is chosen with that chance. Its clip names the basic attack's own event, so that
  /// the blow lands through the same release as the first attack's.
  std::string animBasicAttack_2 = "attack_2";
  float chanceBasicAttack_2 = 0;
  std::string animDiveUp = "diveUp";
  std::string eventDiveDown = "diveDown";
  std::string eventDiveUp = "diveUp";
  OptionalRef<HitBoxDamage> hitBoxDive;
  OptionalRef<ParticleEffect> fxDiveDown, fxDiveUp;
  Sound sfxDiveDown, sfxDiveUp;
  /// Sounds through the game's shared player as the dive begins, so that it plays out whatever the boss does.
  Sound sfxDiveLoop;
  FIELDS(animBasicAttack_2, chanceBasicAttack_2, animDiveUp, eventDiveDown, eventDiveUp, hitBoxDive, fxDiveDown,
         fxDiveUp, sfxDiveDown, sfxDiveUp, sfxDiveLoop)

 private:
  Routine DiveDown(Dive dive);

  std::vector<Ref<HitBoxDamage>> areas;
  std::vector<Ref<ParticleEffect>> effects;
  Ref<HitBoxDamage> carriedArea;
  Ref<ParticleEffect> carriedFx;
};

}  // namespace qm
