#pragma once

#include <map>

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;
class TrailBullet;

/// The energy explosion. Its value is the blast's multiplier.
class SK_Aurora_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> stunDurations;
  std::vector<float> magicPierce;
  FIELDS(stunDurations, magicPierce)
};

/// The orb and the links it leaves. Its value is the orb's multiplier, a quarter of which lands on each pass.
class SK_Aurora_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int linkTargets = 5;
  /// The share of a hit on one linked enemy that each of the others takes.
  std::vector<float> damageLink;
  float healByDamage = 0.1f;
  float maxHpHeal = 0.25f;
  FIELDS(linkTargets, damageLink, healByDamage, maxHpHeal)
};

/// The divine gate. Its value is the multiplier of a first-wave sword.
class SK_Aurora_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int firstWaveSwords = 3;
  float hpTriggerSecondWave = 0.7f;
  int secondWaveSwords = 2;
  std::vector<float> damageSecondWave;
  float hpTriggerThirdWave = 0.3f;
  int thirdWaveSwords = 1;
  std::vector<float> damageThirdWave;
  FIELDS(firstWaveSwords, hpTriggerSecondWave, secondWaveSwords, damageSecondWave, hpTriggerThirdWave, thirdWaveSwords,
         damageThirdWave)
};

/// The ascension, a passive. Its value is the physical resistance she gains while ascended.
class SK_Aurora_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetAscendModifiers(int skillLevel) const;

  float splashDamage = 0.4f;
  FIELDS(splashDamage)
};

/// A winged herald of the dawn: her burst stuns the whole field before it bursts on each foe, her orb binds the enemies
/// it passes so that one's wound is all of theirs, swords fall from her gate on the weakest, and now and then she rises
/// into light that armours her and spreads her blows.
class HeroAurora : public BaseHeroRanged {
 public:
  void OnCreate() override;
  void HideAllFxAndItems() override;
  void OnBeginBattle() override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;
  void Die() override;

  bool isAscending = false;
  UnitList linkedUnits;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_1() override { return linkedUnits.empty(); }
  bool CanUseSkill_2() override { return !routineDivine.IsRunning(); }
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenTargetInAttackRange, WhenHasTarget}; }
  void LoadPermanentModifiers() override;
  void OnSkillEnd() override;

 private:
  void ExplodeEnergy();
  /// How long her own stun still holds the enemy; 0 when only others' stuns do.
  float RemainingStunOf(const BaseUnit& enemy) const;

  void ReleaseOrb();
  Routine RoutineOrbDamage();
  void EndOrb();
  void LinkEnemies();
  void EndLinks();
  void RemoveLinks();
  void Unlink(BaseUnit& enemy);
  void OnLinkedEnemyTakeDamage(int enemyBattleId, AttackType attackType, float damage);
  void OnUnitDie(int battleId);

  void ActiveDivineGate(bool isOn);
  Routine RoutineDivine();
  Routine RoutineDivine_2();
  Routine RoutineDivine_3();
  /// What a sword does to the enemy it was dropped on, when it lands.
  using SwordHit = void (HeroAurora::*)(BaseUnit&);
  /// Drops a sword on the weakest enemy in the gate, if any.
  void DropOnWeakest(SwordHit hit);
  void SpawnDivineSword(BaseUnit& enemy, SwordHit hit);
  void HitFirstWave(BaseUnit& enemy);
  void HitSecondWave(BaseUnit& enemy);
  void HitThirdWave(BaseUnit& enemy);

  Routine RoutineAscend();
  void ActiveAscend(bool isOn);

  const SK_Aurora_0* skDataExplode = nullptr;
  const SK_Aurora_1* skDataLink = nullptr;
  const SK_Aurora_2* skDataDivine = nullptr;
  const SK_Aurora_3* skDataAscend = nullptr;
  HitBoxDamage* hitBoxDivine = nullptr;
  Vec2 orbPoint{0, 0};
  float totalLinkedDamage = 0;
  UnitList orbDamagedUnits;
  std::map<int, Ref<BaseFx>> linkFx;
  RoutineHandle routineDivine;
  RoutineHandle routineAscend;

  std::string eventExplode = "explode";
  Ref<ParticleEffect> fxCharge;
  Ref<ParticleEffect> fxExplode;
  Sound sfxEnergyCharge, sfxEnergyExplode;

  std::string eventOrb = "orb";
  Ref<Node> orb;
  Ref<HitBoxDamage> hitBoxOrb;
  Prefab impactOrb;
  Prefab fxLink;
  Ref<ParticleEffect> fxOrbExplode;
  Sound sfxReleaseSphere;

  std::string eventDivine = "divine";
  Ref<Node> divineGate;
  Ref<ParticleEffect> fxDivineGround, fxDivineSky;
  Prefab prefabDivineSword;
  Prefab impactDivine;
  Sound sfxGateOpen, sfxSwordRelease, sfxSwordImpact;

  Ref<ParticleEffect> fxAscend;

  FIELDS(eventExplode, fxCharge, fxExplode, sfxEnergyCharge, sfxEnergyExplode, eventOrb, orb, hitBoxOrb, impactOrb,
         fxLink, fxOrbExplode, sfxReleaseSphere, eventDivine, divineGate, fxDivineGround, fxDivineSky,
         prefabDivineSword, impactDivine, sfxGateOpen, sfxSwordRelease, sfxSwordImpact, fxAscend)
};

}  // namespace qm
