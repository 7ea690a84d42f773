#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The beam. Its `range` is how far it reaches, and `duration` the stun of its top level.
class SK_Rudy_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  /// What fighting beside Drogo adds to his attack.
  std::vector<StatModifier> BuffsDamage() const;

  float damageBuffs = 0.5f;
  int energyDrogoBuff = 700;
  FIELDS(damageBuffs, energyDrogoBuff)
};

/// The swing that heals him by what it deals.
class SK_Rudy_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> leechByDamageDealt;
  /// A swing heals at most this share of his max hp.
  float maxLeechByMaxHp = 0.25f;
  FIELDS(leechByDamageDealt, maxLeechByMaxHp)
};

/// The shield, whose end heals him. Its values are the shield's share of his attack.
class SK_Rudy_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> maxHpRestore;
  FIELDS(maxHpRestore)
};

/// The two slashes, the second of which sends a blast on. Its `radius` is how far ahead the slashes aim.
class SK_Rudy_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> damageBlast;
  int energyPerEnemyHit = 40;
  /// The most energy that one blast restores.
  int maxEnergy = 200;
  FIELDS(damageBlast, energyPerEnemyHit, maxEnergy)
};

/// A blade knight who charges a beam that nothing interrupts, heals himself by his swing and by the end of his shield,
/// and sends a blast along the line of his second slash. He fights harder beside Drogo.
class HeroRudy : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isDoingBeam || BaseHeroMelee::isImmuneCC(); }
  void OnBeginBattle() override;
  void ActiveShield(ShieldId id, bool isOn) override;

  bool isActiveDrogoModifiers = false;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_3() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenHasTarget, WhenTargetInAttackRange};
  }
  void LoadPermanentModifiers() override;
  void InterruptAction() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  /// Where a skill aimed along `skillDirection` points, so far from the middle of his body.
  Vec2 AimAhead(float distance) const;
  void ApplyDamageBeam();
  void Swing();
  void ShieldUp();
  void ShieldHeal();
  void Slash();
  void ReleaseBlast();
  void ApplyDamageBlast(BaseUnit& enemy);

  const SK_Rudy_0* skillDataBeam = nullptr;
  const SK_Rudy_1* skillDataSwing = nullptr;
  const SK_Rudy_2* skillDataShield = nullptr;
  const SK_Rudy_3* skillDataSlash = nullptr;
  HitBoxDamage* hitboxSwing = nullptr;
  bool isDoingBeam = false;
  int slashes = 0;
  int energyRestored = 0;

  Ref<Node> objBeam;
  Sound sfxBeamCharge, sfxBeamRelease;
  std::string eventBeam = "beam";
  Ref<HitBoxDamage> hitBoxBeam;

  Sound sfxSwing;
  std::string eventSwing = "swing";

  Sound sfxShield;
  Ref<ParticleEffect> fxShield;
  std::string eventShield = "shield";

  Ref<HitBoxDamage> hitBoxBlast, hitBoxSlash;
  Prefab impactSlash;
  std::string eventSlash = "slash";
  Sound sfxSlash, sfxBlast;

  FIELDS(objBeam, sfxBeamCharge, sfxBeamRelease, eventBeam, hitBoxBeam, sfxSwing, eventSwing, sfxShield, fxShield,
         eventShield, hitBoxBlast, hitBoxSlash, impactSlash, eventSlash, sfxSlash, sfxBlast)
};

}  // namespace qm
