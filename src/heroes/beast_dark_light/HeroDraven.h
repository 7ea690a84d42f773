#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroDravenIllusion;
class ParticleEffect;

/// The whirling axe. Its value is the multiplier of each hit on the way.
class SK_Draven_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// Only at the top level.
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageFinalHit;
  float debuffDef = 0.2f;
  float durationDebuff = 3.5f;
  FIELDS(damageFinalHit, debuffDef, durationDebuff)
};

/// The illusion: a clone that fights beside him for a while, paid for with his hp.
class SK_Draven_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> illusionDurations;
  float sacrificeHp = 0.1f;
  /// The clone's attack and maximum hp, as shares of his own.
  float powerRate = 0.5f;
  /// What a blow reports of the clone behind the lobby, which takes no damage there.
  float damageTakenBonus = 1;
  FIELDS(illusionDurations, sacrificeHp, powerRate, damageTakenBonus)
};

/// The rage. Its value is the multiplier of the piercing shots.
class SK_Draven_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetRageBuffs() const;

  float dodgeRate = 1;
  std::vector<float> ignoreDef;
  FIELDS(dodgeRate, ignoreDef)
};

/// The multi strike. Its value is the multiplier of each strike.
class SK_Draven_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// Only at the top level.
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  int totalHits = 6;
  float rateStun = 0.3f;
  float durationStun = 1.5f;
  FIELDS(totalHits, rateStun, durationStun)
};

/// An axeman of the dark who becomes his own flying axe, splits off a shadow of himself, and leaps from foe to foe.
class HeroDraven : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;
  void Intro(Vec2 spawnPosition, Callback<> callback = {}) override;
  void Die() override;

  const SK_Draven_1* skillDataIllusion = nullptr;
  bool isRage = false;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void ReleaseNormalAttack() override;
  void UseSkill_0() override;
  void UseSkill_3() override;
  bool CanUseSkill_1() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetAvailable, WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off throws the axe where the last one went.
  bool HasClickAim(int index) const override { return index == 0; }

 private:
  void ReleaseWhirlingAxe();
  void ArriveWhirlingAxe();
  void ApplyDamageWhirlingAxe(BaseUnit& opp);
  void ApplyDamageWhirlingAxeFinalHit();
  void EndWhirlingAxe();
  void SummonIllusion();
  void ActiveRage(bool isOn);
  Routine RoutineRage();
  void BeginMultiStrike();
  Routine RoutineMultiStrike();
  void EndMultiStrike();

  const SK_Draven_0* skillDataWhirlingAxe = nullptr;
  const SK_Draven_2* skillDataRage = nullptr;
  const SK_Draven_3* skillDataMultiStrike = nullptr;
  Ref<HitBoxDamage> hitBoxWhirlingAxeFinalHit;
  Vec2 whirlingAxePoint{0, 0};
  RoutineHandle routineRage;
  int multiStrikeHit = 0;

  Ref<Node> objWhirlingAxe;
  Ref<HitBoxDamage> hitBoxWhirlingAxe;
  Sound sfxWhirlingAxeCast, sfxWhirlingAxeEnd;
  std::string animWhirlingAxeFinalHit = "axeFinalHit";
  std::string eventWhirlingAxe = "axe";
  std::string eventWhirlingAxeFinalHit = "axeFinalHit";

  Sound sfxSummon;
  Ref<HeroDravenIllusion> illusion;
  std::string eventIllusion = "illusion";

  Sound sfxRage;
  Prefab prefabBulletRage;
  Ref<ParticleEffect> fxRage;
  std::string eventRage = "rage";

  /// Shown on each enemy struck.
  Ref<ParticleEffect> slashMultiStrike;
  Sound sfxMultiStrikeCast, sfxMultiStrikeEnd;
  std::string animMultiStrikeFinalHit = "strikeFinalHit";
  std::string eventMultiStrike = "strike";

  FIELDS(objWhirlingAxe, hitBoxWhirlingAxe, sfxWhirlingAxeCast, sfxWhirlingAxeEnd, animWhirlingAxeFinalHit,
         eventWhirlingAxe, eventWhirlingAxeFinalHit, sfxSummon, illusion, eventIllusion, sfxRage, prefabBulletRage,
         fxRage, eventRage, slashMultiStrike, sfxMultiStrikeCast, sfxMultiStrikeEnd, animMultiStrikeFinalHit,
         eventMultiStrike)
};

}  // namespace qm
