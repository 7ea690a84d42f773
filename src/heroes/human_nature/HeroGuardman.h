/*
 * Declares a melee hero with two skills, whose casts and event handlers share one blow counter and
 * one slam hit box.
 */
#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The three blows.
class SK_Guardman_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The slam.
class SK_Guardman_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// A sentry who drives one enemy back with three blows, and slams the ground among many.
class HeroGuardman : public BaseHeroMelee {
 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  // Reach is tested here for the cast and again at each blow, as the target may move away in
  // between.
  bool CanUseSkill_0() override { return IsTargetInAttackRange(); }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, WhenTargetInAttackRange}; }
  void OnSkillEnd() override;

 private:
  void ApplyDamageTripleHit();
  void Slam();

  // Blows counted in the present cast: 0 at the cast, then 1 to 3.
  int tripleHitIndex = 0;
  Ref<HitBoxDamage> hitBoxSlam;

  // All three names lead to one handler, which tells the blows apart by count, not by name.
  std::string eventTripleHit_0 = "hit0", eventTripleHit_1 = "hit1", eventTripleHit_2 = "hit2";
  Sound sfxTripleHitNormal, sfxTripleHitLast;

  std::string eventSlam = "slam";
  Ref<ParticleEffect> fxSlam;
  Sound sfxSlam;

  FIELDS(eventTripleHit_0, eventTripleHit_1, eventTripleHit_2, sfxTripleHitNormal, sfxTripleHitLast, eventSlam, fxSlam,
         sfxSlam)
};

}  // namespace qm
